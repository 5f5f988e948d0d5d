/*
 * Supplies the building blocks shared by the note effects and the beat animations: additive
 * flares, particle nodes drawn above them, a star burst and a timed end.
 */
#include "game/rhythm/effects/EffectParts.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"
#include "game/framework/widgets/AutoDisableObject.h"
#include "game/rhythm/lanes/LaneLayout.h"

namespace qv::Tessaline {

SpriteRenderer& AddFlare(Node& parent, Decal decal, const FlareSettings& life) {
  decal.additive = true;
  // An order of 0 counts as not set, so a flare cannot ask for 0 itself.
  if (decal.order == 0) decal.order = lane::kBurstOrder;
  SpriteRenderer& sprite = AddDecal(parent, "Flare", decal);
  // Flare records the sprite's place and alpha when it is constructed, so the decal has to be
  // complete by now.
  sprite.GetNode()->Add<Flare>(sprite, life);
  return sprite;
}

Particles& AddParticles(Node& parent, ParticleSettings settings, Vec3 at) {
  Node& node = *parent.AddChild("Particles");
  node.SetLocalPosition(at);
  Particles& particles = *node.Add<Particles>(std::move(settings));
  particles.sortingOrder = lane::kBurstOrder + 1;
  particles.ignoresDepth = true;
  return particles;
}

ParticleSettings StarSpray(int count, float reach, float size, std::vector<Color> colors) {
  constexpr float kDrag = 6;
  return {.picture = Sprite::Find("spark_star"),
          .duration = 0,
          .bursts = {{.time = 0, .count = count}},
          .lifetime = {0.3f, 0.55f},
          .speed = {reach * kDrag * 0.45f, reach * kDrag},
          .size = {size * 0.45f, size},
          .rotation = {0, 360},
          .spin = {-300, 300},
          .drag = kDrag,
          .colors = std::move(colors),
          .sizeOverLife = {0.7f, 1, 0.8f, 0}};
}

void EndAfter(Node& root, float seconds, bool isPooled) {
  AutoDisableObject& end = *root.Add<AutoDisableObject>();
  end.timer = seconds;
  end.isPool = isPooled;
}

}  // namespace qv::Tessaline
