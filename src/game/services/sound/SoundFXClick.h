#pragma once

#include "engine/scene/Component.h"
#include "game/services/sound/SoundIndex.h"

namespace qv {

/// Gives its node's button a sound of its own.
class SoundFXClick : public Component {
 public:
  SoundIndex soundIndex = SoundIndex::Click;
  bool isLoop = false;

  void Start() override;
};

}  // namespace qv
