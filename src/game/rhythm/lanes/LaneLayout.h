#pragma once

#include <string_view>

#include "engine/core/Math.h"

/// The measures of the lanes, in world units. They lie on the floor (y = 0) and run along the world's z, with the hit
/// line through the origin. The stage belongs behind their far end.
namespace qv::Tessaline::lane {

inline constexpr int kCount = 3;
inline constexpr float kWidth = 0.85f;
/// Where the notes come into view: two fifths down the screen.
inline constexpr float kFarEnd = 8.5f;
/// Below the edge of the tallest screen.
inline constexpr float kNearEnd = -2.6f;
inline constexpr float kLength = kFarEnd - kNearEnd;
inline constexpr float kMiddle = (kFarEnd + kNearEnd) / 2;
/// From the middle lane's centre to either rail.
inline constexpr float kHalfSpan = kCount * kWidth / 2;
/// How far a lane's centre lies to the right of the middle one's.
constexpr float Across(int index) { return static_cast<float>(2 * index + 1 - kCount) * kWidth / 2; }
/// Every note's head, as the zones feel it.
inline constexpr float kHeadLength = 0.3f;

/// Turns a lane's space (+x up the screen, +y to the left, -z up from the floor) into the world's.
inline constexpr Vec3 kRotation{90, 0, 90};

inline constexpr Vec3 kCameraPosition{0, 3.67f, -4.41f};
inline constexpr float kCameraPitch = 21.2f;
/// On a screen of 9 by 16. A taller one sees more above and below, and the same from side to side.
inline constexpr float kCameraFieldOfView = 50;

inline constexpr int kTouchLayer = 14;
inline constexpr std::string_view kTouchTag = "TriggerNoteArea";
inline constexpr std::string_view kHeadTag = "Note";
inline constexpr std::string_view kTailTag = "Tail";
/// What the names of the lessons' two zones contain.
inline constexpr std::string_view kLessonZone = "Tutorial";
inline constexpr std::string_view kRollbackZone = "Rollback";

/// Sorting orders, from the bottom up. The stage's transparent things stay below `kFloorOrder`.
enum Order {
  kFloorOrder = 100,
  kLineOrder,
  kLightOrder,
  kNoteOrder,
  kDetailOrder,
  kGateOrder,
  kIconOrder,
  kBurstOrder
};

}  // namespace qv::Tessaline::lane
