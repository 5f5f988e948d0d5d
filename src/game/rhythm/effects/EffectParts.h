#pragma once

#include <vector>

#include "engine/render/Particles.h"
#include "game/rhythm/effects/Lights.h"
#include "game/rhythm/lanes/LaneArt.h"

// What the templates of the note effects and of the beat animations are put together from.

namespace qv::Tessaline {

/// A light that plays one life each time the effect is shown.
SpriteRenderer& AddFlare(Node& parent, Decal decal, const FlareSettings& life);
Particles& AddParticles(Node& parent, ParticleSettings settings, Vec3 at = {});
/// Stars that fly out in all directions and slow to a halt about `reach` away.
ParticleSettings StarSpray(int count, float reach, float size, std::vector<Color> colors);
/// The effect switches itself off after that long, or goes back to its pool.
void EndAfter(Node& root, float seconds, bool isPooled);

}  // namespace qv::Tessaline
