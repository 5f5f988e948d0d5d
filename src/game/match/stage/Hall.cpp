/*
 * Surrounds the stage with three meshes: a sky that carries the arena's backdrop, a floor, and one
 * merged crowd of silhouettes. The floor and the crowd carry their colours in their vertices and
 * are drawn unlit. The fans' light sticks are separate sprites that flash to a Metronome, which
 * must be on the root or above it.
 */
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/data/tables/ConfigColor.h"
#include "game/match/stage/Lights.h"
#include "game/match/stage/StageLayout.h"
#include "game/match/stage/StageLook.h"
#include "game/match/stage/StageSet.h"
#include "game/theme/Palette.h"

namespace qv::stage {
namespace {

using namespace primitives;

constexpr int kSkyPanels = 6;
constexpr float kSkyHeight = 16;
/// Where the sky begins in a backdrop, from its foot.
constexpr float kHorizon = 0.6f;
constexpr int kFloorRings = 4;
constexpr int kAudienceRows = 3;
constexpr int kSeatsPerRow = 28;
/// From the middle of the front, the seats start beyond an aisle for the cameras and end beside the scenery.
constexpr float kAisleDegrees = 16;
constexpr float kLastSeatDegrees = 104;

/// The backdrop's sky, repeated around the hall and mirrored from panel to panel. Its top colour closes the roof.
Mesh Sky() {
  // A straight wall rises from the hall's floor to 16, then slopes in to a point on the axis at
  // 38.
  const Vec2 profile[] = {{kHallRadius, -kPodiumHeight}, {kHallRadius, kSkyHeight}, {0, kSkyHeight + kHallRadius}};
  constexpr float kPanelDegrees = 360.f / kSkyPanels;
  constexpr float kInset = 0.004f;
  Mesh sky;
  for (int index = 0; index < kSkyPanels; ++index) {
    Mesh panel = Lathe(profile, 4, kPanelDegrees);
    for (MeshVertex& vertex : panel.vertices) {
      // Odd panels run across the picture one way and even ones the other, so neighbours meet at
      // the same edge of it. The number of panels must stay even for the last to match the first.
      const float across = index % 2 ? vertex.uv.x : 1 - vertex.uv.x;
      // The wall's foot takes the horizon and everything above y = 0 the picture's top, so the
      // wall spans the sky and the roof keeps to the top row. The inset holds samples off the
      // picture's edges.
      vertex.uv = {Lerp(kInset, 1 - kInset, across), vertex.position.y > 0 ? 1 - kInset : kHorizon};
    }
    sky.Append(panel.Rotate(kPanelDegrees * static_cast<float>(index), {0, 1, 0}));
  }
  return sky;
}

Mesh Floor(const StageLook& look) {
  Mesh floor = Disc(kHallRadius, 24);
  for (MeshVertex& vertex : floor.vertices) {
    vertex.color = glm::length(vertex.position) < 1 ? Lerp(look.side, look.floor, 0.4f) : palette::kInk;
  }
  for (int ring = 1; ring <= kFloorRings; ++ring) {
    const Vec2 radii = kPodiumRadii + 0.9f * static_cast<float>(ring);
    const Color color = Lerp(look.side, ring % 2 ? look.rim : look.secondLight, 0.7f / static_cast<float>(ring));
    // The quarter turn below makes -z point up, so this lifts the rings 0.02 above the disc and
    // keeps the two from fighting over depth.
    floor.Append(Ring(0.985f, 1, 40).Paint(color).Scale({radii, 1}).Move({0, 0, -0.02f}));
  }
  return floor.Rotate(90, {1, 0, 0}).Move({0, -kPodiumHeight, 0});
}

/// A silhouette that catches the stage's light from above.
Mesh Fan(Color lit) {
  return Sphere(0.25f, 10, 5)
      .Move({0, 0.82f, 0})
      .Append(Capsule(0.27f, 0.8f, 6, 2).Move({0, 0.22f, 0}))
      .PaintGradient(palette::kInk, lit);
}

void AddAudience(Node& root, const StageLook& look) {
  Random scatter(1);
  Mesh fans;
  for (int seat = 0; seat < kAudienceRows * kSeatsPerRow; ++seat) {
    // Seats come in pairs, one on each side of the aisle.
    const int pair = seat % kSeatsPerRow / 2;
    // A row has 14 pairs, so dividing by 13 puts the last one at exactly 104 degrees. Seat 29, for
    // example, is pair 0 of row 1, at +16 degrees.
    const float along = static_cast<float>(pair) / (kSeatsPerRow / 2.f - 1);
    const float angle = Radians(Lerp(kAisleDegrees, kLastSeatDegrees, along)) * (seat % 2 ? 1.f : -1.f);
    const int row = seat / kSeatsPerRow;
    const Vec2 reach = kPodiumRadii + 2.6f + 1.2f * static_cast<float>(row) + scatter.Range(-0.3f, 0.3f);
    const Vec3 place{std::sin(angle) * reach.x, -kPodiumHeight, -std::cos(angle) * reach.y};
    fans.Append(Fan(Lerp(palette::kInk, look.floor, scatter.Range(0.5f, 0.9f))).Move(place));

    const Color color = scatter.Chance(0.5f) ? look.rim : look.secondLight;
    SpriteRenderer& stick = AddLight(root, "glow", place + Vec3(0.3f, 1.2f, 0), {0.26f, 0.7f}, color);
    stick.billboard = true;
    stick.GetNode()->Add<BeatLight>()->offset = scatter.Range(0.f, 0.3f);
  }
  root.AddChild("Audience")->Add<MeshRenderer>(Share(std::move(fans)), Material::Unlit(kWhite));
}

}  // namespace

void BuildHall(Node& root, int arenaIndex) {
  const StageLook& look = LookOfArena(arenaIndex);
  // The index must be one that lsBGStages has, as the fallback to the first arena's look covers
  // the colours alone.
  Material sky = Material::Unlit(kWhite, Sprite::Find(ConfigColor::Instance()->lsBGStages.at(arenaIndex)));
  // The cameras stand inside the sky and see its inner side.
  sky.doubleSided = true;
  root.AddChild("Sky")->Add<MeshRenderer>(Share(Sky()), sky);
  root.AddChild("Floor")->Add<MeshRenderer>(Share(Floor(look)), Material::Unlit(kWhite));
  AddAudience(root, look);
}

}  // namespace qv::stage
