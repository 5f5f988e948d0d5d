#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace qv {

enum class Blend {
  /// Hides what lies behind it, by depth.
  Opaque,
  /// Drawn after everything opaque: by sorting order, then from far to near.
  Transparent,
  /// As transparent, but adds light.
  Additive,
};

/// How a surface looks. It is a plain value: surfaces with the same texture and blend share a draw call.
struct Material {
  std::string name;
  /// Multiplies the vertex colours and the texture.
  Color color = kWhite;
  /// Multiplies each vertex by the entry that its swatch names; missing entries are white.
  std::vector<Color> palette;
  TextureRegion texture;
  Blend blend = Blend::Opaque;
  /// Two-tone shading by the scene's light; otherwise the colours show as they are.
  bool lit = true;
  bool doubleSided = false;
  /// In world units at scale 1. It doubles the triangles drawn.
  float outlineWidth = 0;
  Color outlineColor = Color::Hex(0x140b2e);

  static Material Toon(Color color, float outlineWidth = 0);
  static Material Unlit(Color color, TextureRegion texture = {});
  /// Unlit and double-sided.
  static Material Transparent(Color color, TextureRegion texture = {});
  static Material Additive(Color color, TextureRegion texture = {});
};

/// The one light of the world.
struct SceneLight {
  /// Multiplies every lit surface.
  Color color = kWhite;
  /// The way the light travels.
  Vec3 direction{0.55f, -0.45f, 0.7f};

  static SceneLight& Current();
};

}  // namespace qv
