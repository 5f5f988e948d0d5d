/*
 * Assembles a stage from an arena's look: a podium of two steps, lamps along its front, beams that
 * swing overhead, drifting motes and a flat for the scenery. The podium's mesh and the flat go on
 * layers of their own, apart from the lights that move. Lamps, beams and the podium's glow run on
 * BeatLight, hence the need for a Metronome. The flat is returned with an empty picture, for the
 * caller to fill.
 */
#include "game/match/stage/StageSet.h"

#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Primitives.h"
#include "game/match/stage/Lights.h"
#include "game/match/stage/StageLayout.h"
#include "game/match/stage/StageLook.h"

namespace qv::stage {
namespace {

using namespace primitives;

constexpr int kSegments = 40;
constexpr Vec2 kRiserRadii{3.35f, 1.0f};
constexpr float kRiserZ = 1.15f;
constexpr int kFootlights = 13;
/// Shared out over the beams, so that many do not glare.
constexpr float kBeamLight = 0.9f;
/// The scenery stands in the half dark, which lets the dancers stand out.
constexpr Color kSceneryShade = Color::Hex(0xc4bce0);
constexpr Vec2 kScenerySize{9.2f, 5.7f};
/// Below this point the picture shows a podium of its own, which the real one hides.
constexpr Vec2 kSceneryFoot{0.5f, 0.21f};

Mesh Flat(Mesh mesh, float height) { return mesh.Rotate(90, {1, 0, 0}).Move({0, height, 0}); }

/// An elliptical step with a glowing rim, its top at y = 0.
Mesh Step(Vec2 radii, float height, const StageLook& look, Color rim) {
  // The step is built on a unit circle and stretched last, so the width is divided by the z
  // radius. For the podium that is 0.1 / 2.3 = 0.043, and the half of it used below ends up 0.05
  // wide at the front and 0.09 at the sides.
  const float rimWidth = 0.1f / radii.y;
  const Vec2 wall[] = {{1, -height}, {1, -0.06f}};
  const Vec2 lip[] = {{1, -0.06f}, {1, 0}};
  return Flat(Disc(1 - rimWidth / 2, kSegments), 0)
      .Paint(look.floor)
      .Append(Flat(Ring(1 - rimWidth / 2, 1, kSegments), 0).Paint(Lerp(rim, kWhite, 0.35f)))
      .Append(Lathe(lip, kSegments).Paint(rim))
      .Append(Lathe(wall, kSegments).PaintGradient(look.side, Lerp(look.side, rim, 0.25f)))
      .Scale({radii.x, 1, radii.y});
}

void AddPodium(Node& root, const StageLook& look) {
  Mesh podium = Step(kPodiumRadii, kPodiumHeight, look, look.rim);
  // A step's top is at y = 0, so raising the riser by its own height stands its foot on the
  // podium.
  podium.Append(Step(kRiserRadii, kRiserHeight, look, look.secondLight).Move({0, kRiserHeight, kRiserZ}));
  Node& still = *root.AddChild("Podium");
  still.layer = kPodiumLayer;
  still.Add<MeshRenderer>(Share(std::move(podium)), Material::Unlit(kWhite));

  // The glow flashes, so it hangs from the root and not from the node above, whose layer is for
  // what stands still.
  AddFloorLight(root, "glow", {0, 0, -0.8f}, {7.4f, 2.9f}, kWhite.WithAlpha(0.4f)).GetNode()->Add<BeatLight>();
}

void AddFootlights(Node& root, const StageLook& look) {
  for (int index = 0; index < kFootlights; ++index) {
    // The half step keeps the lamps off the two ends: they run from about 7 to 173 degrees, with
    // lamp 6 at 90, the middle of the front.
    const float angle = kPi * (static_cast<float>(index) + 0.5f) / kFootlights;
    const Vec2 place = Vec2(std::cos(angle), -std::sin(angle)) * (kPodiumRadii + 0.05f);
    SpriteRenderer& lamp = AddLight(root, "glow", {place.x, -kPodiumHeight / 2, place.y}, Vec2(0.5f),
                                    Lerp(index % 2 ? look.rim : look.secondLight, kWhite, 0.4f));
    lamp.billboard = true;
    BeatLight& flash = *lamp.GetNode()->Add<BeatLight>();
    flash.period = 2;
    // Neighbours flash on alternate beats.
    flash.offset = static_cast<float>(index % 2);
  }
}

void AddBeams(Node& root, const StageLook& look) {
  // Dividing by the square root dims each beam but lets the sum still grow: two beams get 0.64
  // each, six get 0.37.
  const float brightness = kBeamLight / std::sqrt(static_cast<float>(look.beams));
  for (int index = 0; index < look.beams; ++index) {
    // Takes the middles of equal slices from -1 to 1, so four beams get -0.75, -0.25, 0.25 and
    // 0.75 and hang at x = -3.75 to 3.75, each leaning inwards.
    const float across = (static_cast<float>(index) + 0.5f) / static_cast<float>(look.beams) * 2 - 1;
    const Color color = (index % 2 ? look.secondLight : look.rim).WithAlpha(brightness);
    SpriteRenderer& beam = AddBeam(root, {across * 5, 6, kSceneryZ - 0.2f}, across * -24, {2.3f, 7}, color);
    BeatLight& motion = *beam.GetNode()->Add<BeatLight>();
    motion.period = 2;
    motion.offset = static_cast<float>(index % 2);
    // Opposite signs make the two halves swing against each other instead of swaying as one.
    motion.swingDegrees = across < 0 ? 16 : -16;
  }
}

void AddMotes(Node& root, const StageLook& look) {
  Node& motes = *root.AddChild("Motes");
  motes.SetLocalPosition({0, 2.4f, 1});
  // At 6 a second and lives of 2 to 3.5 seconds, some 12 to 21 motes are in the air at a time.
  motes.Add<Particles>(ParticleSettings{.picture = Sprite::Find(look.mote),
                                        .additive = true,
                                        .looping = true,
                                        .rate = 6,
                                        .shape = EmitterShape::Box,
                                        .extent = {4.4f, 1.6f, 1},
                                        .fanDegrees = 180,
                                        .lifetime = {2, 3.5f},
                                        .speed = {0.1f, 0.3f},
                                        .size = {0.09f, 0.2f},
                                        .spin = {-60, 60},
                                        .colors = {look.rim, look.secondLight, kWhite},
                                        .sizeOverLife = {0, 1, 1, 0}});
}

}  // namespace

SpriteRenderer* BuildStage(Node& root, int arenaIndex) {
  const StageLook& look = LookOfArena(arenaIndex);
  AddPodium(root, look);
  AddFootlights(root, look);
  AddBeams(root, look);
  AddMotes(root, look);

  Node& flat = *root.AddChild("Scenery");
  flat.layer = kSceneryLayer;
  flat.SetLocalPosition({0, 0, kSceneryZ});
  SpriteRenderer* scenery = flat.Add<SpriteRenderer>(TextureRegion(), kScenerySize);
  scenery->color = kSceneryShade;
  // Puts the point 0.21 up the picture at the height of the podium's top, so about 1.2 of its 5.7
  // units lie below that.
  scenery->pivot = kSceneryFoot;
  scenery->sortingOrder = -1;
  return scenery;
}

}  // namespace qv::stage
