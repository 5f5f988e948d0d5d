/*
 * Builds the usual kinds of material as plain values, and holds the one light that lit surfaces
 * share.
 */
#include "engine/render/Material.h"

namespace qv {

Material Material::Toon(Color color, float outlineWidth) { return {.color = color, .outlineWidth = outlineWidth}; }

Material Material::Unlit(Color color, TextureRegion texture) {
  return {.color = color, .texture = texture, .lit = false};
}

Material Material::Transparent(Color color, TextureRegion texture) {
  return {.color = color, .texture = texture, .blend = Blend::Transparent, .lit = false, .doubleSided = true};
}

Material Material::Additive(Color color, TextureRegion texture) {
  // Starts from Transparent so that both stay unlit and double-sided.
  Material material = Transparent(color, texture);
  material.blend = Blend::Additive;
  return material;
}

SceneLight& SceneLight::Current() {
  // Made at the first call; a change through the reference is seen by all later callers.
  static SceneLight light;
  return light;
}

}  // namespace qv
