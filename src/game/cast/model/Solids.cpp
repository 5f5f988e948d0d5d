/*
 * Builds the free-standing solids as stacks of rings, which Place bends, turns and moves before
 * Loft skins them. Ball, lathe and tube are made of circles, while the plate swells its own
 * outline. The draft's detail sets how many sides and rings they get. OnMeridian gives the
 * rounding of the ball, of the tube's ends and of the plate.
 */
#include "game/cast/model/Solids.h"

#include "engine/core/Lists.h"
#include "game/cast/model/Curves.h"
#include "game/cast/model/Loft.h"

namespace qv::cast {
namespace {

constexpr float kCloseUpSidesFactor = 2.5f;
constexpr int kCloseUpSplineSteps = 4;
/// A smooth tube of more sides than this is thick enough to show its bends, and takes twice the rings.
constexpr int kThinSides = 5;
constexpr int kCloseUpDomeRings = 3;
constexpr int kSidesPerFlute = 4;
constexpr float kFluteDepth = 0.045f;
/// With a single ring, a tube's end is a cone; a full radius would make it look pointed.
constexpr float kStageCapHeight = 0.75f;

// Rounds down: 5 sides become 12 in close-up, from 12.5.
int SidesOf(const Draft& draft) {
  return FloorToInt(draft.shape.sides * (draft.IsCloseUp() ? kCloseUpSidesFactor : 1));
}
int SplineSteps(const Draft& draft) { return draft.IsCloseUp() && draft.shape.smooth ? kCloseUpSplineSteps : 1; }
int DomeRings(const Draft& draft) { return draft.IsCloseUp() ? kCloseUpDomeRings : 1; }

/// (radius, height) on a unit ball, `fraction` of the way from its top to its bottom.
Vec2 OnMeridian(float fraction) {
  // In floats the sine of pi isn't quite zero, and a ring that doesn't shrink to one point might
  // not pass for a pole in Loft.
  const bool isPole = fraction <= 0 || fraction >= 1;
  return {isPole ? 0 : std::sin(fraction * kPi), std::cos(fraction * kPi)};
}

std::vector<Vec3> Circle(Vec3 center, Vec3 side, Vec3 front, int sides, int flutes = 0, float fluteDepth = 0) {
  std::vector<Vec3> points;
  // The first point isn't repeated at the end, as Loft joins the last column to the first.
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * i / sides;
    const float swell = 1 + fluteDepth * std::cos(angle * flutes);
    points.push_back(center + (side * std::sin(angle) + front * std::cos(angle)) * swell);
  }
  return points;
}

std::vector<Vec3> LevelCircle(Vec2 profile, Vec3 size, int sides, int flutes = 0, float fluteDepth = 0) {
  return Circle({0, profile.y * size.y, 0}, {profile.x * size.x, 0, 0}, {0, 0, profile.x * size.z}, sides, flutes,
                fluteDepth);
}

std::vector<Vec4> PointsOf(const Shape& shape) {
  std::vector<Vec4> points;
  for (const std::vector<float>& numbers : shape.points) {
    // Numbers left out stay zero and those past the fourth are ignored, so a tube point of three
    // numbers has no radius.
    Vec4& point = points.emplace_back(0);
    for (int i = 0; i < std::min(Count(numbers), Vec4::length()); ++i) point[i] = numbers[i];
  }
  return points;
}

Mesh Place(std::vector<Ring> rings, const Shape& shape) {
  const Quat rotation = Euler(shape.turn);
  for (Ring& ring : rings) {
    // The cup bends the shape along z by the square of x, before the turn: with a cup of 0.5, a
    // point at x = 0.2 moves by 0.02.
    for (Vec3& point : ring.points) point = shape.at + rotation * (point + Vec3{0, 0, shape.cup * point.x * point.x});
  }
  return Loft(rings);
}

}  // namespace

Mesh BuildBall(const Draft& draft) {
  constexpr int kFewestBands = 3;
  const int sides = SidesOf(draft);
  // Five sides would give 2 bands, a mere double cone, so they get 3; twelve sides give 6.
  const int bands = std::max(kFewestBands, sides / 2);
  std::vector<Ring> rings;
  for (int i = 0; i <= bands; ++i) {
    rings.push_back(
        {LevelCircle(OnMeridian(static_cast<float>(i) / bands), draft.shape.size, sides), draft.PaintOf(0)});
  }
  return Place(std::move(rings), draft.shape);
}

Mesh BuildLathe(const Draft& draft) {
  const std::vector<Vec4> points = PointsOf(draft.shape);
  if (points.size() < 2) return {};
  // A profile that meets the axis goes on as its own mirror image, which rounds the pole.
  const auto beyond = [](Vec4 end, Vec4 inner) { return end.x == 0 ? Vec4{-inner.x, inner.y, 0, 0} : end; };
  const int steps = SplineSteps(draft);
  const std::vector<Vec4> profile =
      Spline(points, steps, beyond(points.front(), points[1]), beyond(points.back(), points[points.size() - 2]));

  const int flutes = draft.IsCloseUp() ? draft.shape.flutes : 0;
  // Four sides trace a flute as crest, flank, trough and flank, so 12 flutes make 48 sides, and
  // the shape's own number of sides isn't used.
  const int sides = flutes > 0 ? flutes * kSidesPerFlute : SidesOf(draft);
  std::vector<Ring> rings;
  for (int i = 0; i < Count(profile); ++i) {
    // The flutes fade in over the first span: with 4 steps the depth grows by a quarter at each
    // ring until it reaches 0.045, and the first ring stays round.
    const float depth = flutes > 0 ? kFluteDepth * Clamp01(static_cast<float>(i) / steps) : 0;
    // The whole-number division gives the rings of one span the same paint, so paints are counted
    // by profile points, not by rings.
    rings.push_back({LevelCircle(profile[i], draft.shape.size, sides, flutes, depth), draft.PaintOf(i / steps)});
  }
  return Place(std::move(rings), draft.shape);
}

Mesh BuildTube(const Draft& draft) {
  const std::vector<Vec4> points = PointsOf(draft.shape);
  if (points.size() < 2) return {};
  const bool isThickCurve = draft.shape.smooth && draft.shape.sides > kThinSides;
  // A thick smooth tube takes 2 steps a span on stage and 8 in close-up; a thin one takes 1 and 4.
  const int steps = SplineSteps(draft) * (isThickCurve ? 2 : 1);
  const std::vector<Vec4> spine = Spline(points, steps, points.front(), points.back());
  const int last = Count(spine) - 1;
  const int dome = DomeRings(draft);
  const float capHeight = draft.IsCloseUp() ? 1 : kStageCapHeight;

  std::vector<Ring> rings;
  Vec3 front{0, 0, 1};
  for (int i = 0; i <= last; ++i) {
    const Vec3 along = Direction(Vec3{spine[std::min(i + 1, last)] - spine[std::max(i - 1, 0)]});
    // Carries the previous ring's front on, less its part along the spine. The columns of
    // neighbouring rings stay in line this way, and the tube doesn't twist.
    front = Direction(front - along * glm::dot(front, along));
    const Vec3 side = glm::cross(front, along);
    // With a dome of 3, the first point lays steps 0 to 3, from pole to full circle, the last lays
    // 3 to 6, and those between lay only step 3.
    for (int step = i == 0 ? 0 : dome; step <= (i == last ? 2 * dome : dome); ++step) {
      const Vec2 cap = OnMeridian(step / (2.0f * dome)) * spine[i].w;
      // The cap's y is positive on the way to the full circle and negative after it, which pushes
      // the first cap backwards and the last one forwards.
      const Vec3 center = Vec3{spine[i]} - along * cap.y * capHeight;
      rings.push_back({Circle(center, side * cap.x, front * cap.x, SidesOf(draft)), draft.PaintOf(i / steps)});
    }
  }
  return Place(std::move(rings), draft.shape);
}

Mesh BuildPlate(const Draft& draft) {
  std::vector<Vec2> outline = draft.path;
  if (outline.empty()) return {};
  CloseOutline(outline);
  const Vec2 center = Middle(outline);
  const int bands = 2 * DomeRings(draft);

  std::vector<Ring> rings;
  // On stage the rings are the middle, the full outline and the middle again. The middles lie
  // size.z to either side, so the cushion is twice that thick.
  for (int i = 0; i <= bands; ++i) {
    const Vec2 swell = OnMeridian(static_cast<float>(i) / bands);
    Ring& ring = rings.emplace_back(std::vector<Vec3>(), draft.PaintOf(0));
    for (const Vec2& point : outline)
      ring.points.emplace_back(Lerp(center, point, swell.x), swell.y * draft.shape.size.z);
  }
  return Place(std::move(rings), draft.shape);
}

}  // namespace qv::cast
