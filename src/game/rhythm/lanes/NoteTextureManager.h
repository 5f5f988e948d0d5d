#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/rhythm/lanes/Note.h"

namespace qv::Tessaline {

/// Gives notes the theme's texture while they go on sharing their material.
struct NoteTextureManager {
  static void ApplyTexture(MeshRenderer* renderer, TextureRegion texture) {
    if (renderer && texture) renderer->textureOverride = texture;
  }

  /// Stage-end notes keep their own.
  static void ApplyTextureToAll(const std::vector<Ref<Note>>& noteObjects, TextureRegion texture) {
    for (const Note* note : noteObjects) {
      if (note && !note->EndsStage()) ApplyTexture(note->meshRenderer, texture);
    }
  }
};

}  // namespace qv::Tessaline
