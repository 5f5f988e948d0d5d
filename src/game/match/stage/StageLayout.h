#pragma once

#include "engine/core/Math.h"

/// The stage's floor is y = 0 about the world's origin, and the audience sits towards -z.
namespace qv::stage {

inline constexpr int kBackdropLayer = 9;
/// The stage, its dancers and the hall.
inline constexpr int kLayer = 10;
inline constexpr int kPreviewLayer = 11;
inline constexpr int kCoverLayer = 12;
/// The arena's scenery behind the podium, seen by a camera of its own that stands with the stage's: it does not move,
/// so that it is drawn once and kept with the backdrop.
inline constexpr int kSceneryLayer = 15;
/// The podium, which stands still through a song: seen by a camera of its own, so that it is kept with the scenery, and
/// the stage's camera hides the dancers behind its depth.
inline constexpr int kPodiumLayer = 17;

// The cameras' depths. The lanes lie between the stage and the cover.
inline constexpr int kBackdropDepth = -4;
inline constexpr int kSceneryDepth = -3;
inline constexpr int kPodiumDepth = -2;
inline constexpr int kDepth = -1;
inline constexpr int kCoverDepth = 5;
inline constexpr int kCutsceneDepth = 6;

/// The podium is an ellipse with these half axes along x and z, standing this high over the hall's floor.
inline constexpr Vec2 kPodiumRadii{4.1f, 2.3f};
inline constexpr float kPodiumHeight = 0.35f;
/// The step on which the back row dances.
inline constexpr float kRiserHeight = 0.7f;
/// Where the arena's scenery stands.
inline constexpr float kSceneryZ = 2.4f;
inline constexpr float kHallRadius = 22;

/// How a place is turned for its dancer to face the audience, in degrees.
inline constexpr Vec3 kFacingAudience{0, 180, 0};

}  // namespace qv::stage
