#pragma once

#include "engine/core/Math.h"

namespace qv::stage {

inline constexpr int kArenaCount = 7;

/// The colours of an arena's podium and lights, to go with its scenery.
struct StageLook {
  Color floor;
  Color side;
  Color rim;
  Color secondLight;
  /// How many beams swing over the stage.
  int beams;
  /// What drifts through the air.
  const char* mote;
};

/// By the arena's position; the first for an unknown one.
const StageLook& LookOfArena(int arenaIndex);

}  // namespace qv::stage
