/*
 * Builds the beat animations from flares, decals and particles and registers each as a template
 * under a "Beats/" path. One table pairs the paths with their builders, and both the registration
 * and the path list read it, so a new entry reaches both. Builders of one-shot animations finish
 * with EndAfter, whose time must cover the latest start plus the longest life of the parts, or the
 * animation is cut short. ConvertEffectFromJson waits for that same time between steps. The streak
 * glows set no end and stay until they are switched off.
 */
#include "engine/assets/Sprite.h"
#include "engine/scene/Templates.h"
#include "game/rhythm/effects/ConvertEffectFromJson.h"
#include "game/rhythm/effects/EffectParts.h"
#include "game/rhythm/effects/EffectTemplates.h"
#include "game/rhythm/lanes/LaneLayout.h"
#include "game/theme/Palette.h"

namespace qv::Tessaline {
namespace {

using namespace palette;

// Multiplying an x offset or an angle by each of these gives a mirrored pair, left then right.
constexpr float kSides[] = {-1, 1};
/// Over the dancers' heads.
constexpr Vec3 kSky{0, 2.4f, 10.5f};

/// A child on the floor, with x to the right and y up the lanes.
Node& AddFloor(Node& root) {
  // The quarter turn about x lays flat sprites on the floor, so places and travel below this node
  // are given in x and y.
  Node& floor = *root.AddChild("Floor");
  floor.SetLocalEuler({90, 0, 0});
  return floor;
}

/// A glow along one rail.
Decal RailGlow(float side, float breadth, Color color) {
  return {.gradient = &kNeonGradient,
          .size = {breadth, lane::kLength},
          .at = {side * lane::kHalfSpan, lane::kMiddle, 0},
          .color = color,
          .order = lane::kLineOrder,
          .additive = true};
}

/// Lights that rise from the floor beside one rail.
ParticleSettings Motes(const char* sprite, Color color) {
  return {.picture = Sprite::Find(sprite),
          .additive = true,
          .shape = EmitterShape::Box,
          .extent = {0.35f, 0, 3},
          .fanDegrees = 12,
          .lifetime = {0.6f, 1.1f},
          .speed = {0.8f, 1.8f},
          .size = {0.14f, 0.3f},
          .spin = {-90, 90},
          .colors = {color, color, kWhite},
          .sizeOverLife = {0, 1, 0.7f, 0}};
}

Vec3 BesideRail(float side) { return {side * (lane::kHalfSpan + 0.45f), 0, 4}; }

void BuildLightSweep(Node& root) {
  // The three bands start at 0, 0.14 and 0.28 s, so the last one is done at 0.28 + 0.9 = 1.18 s.
  // The lamps take 1.2 s, and the whole ends at 1.25 s, after both.
  constexpr float kSeconds = 0.9f;
  Node& floor = AddFloor(root);
  for (const float delay : {0.f, 0.14f, 0.28f}) {
    const Decal band{.size = {2 * lane::kHalfSpan, 1.4f}, .color = kCyan.WithAlpha(0.6f), .order = lane::kLightOrder};
    SpriteRenderer& line = AddCrossLine(floor, "Band", band);
    line.GetNode()->Add<Flare>(
        line, FlareSettings{.seconds = kSeconds, .delay = delay, .travel = {0, lane::kFarEnd, 0}, .swells = true});
  }
  for (const float side : kSides) {
    Node& lamp = *root.AddChild("Lamp");
    lamp.SetLocalPosition({side * 3, 0, lane::kFarEnd - 1});
    // The right lamp starts at 170 degrees and turns by 60 to 230; the left one starts at 190 and
    // turns back to 130, so the beams mirror each other.
    lamp.SetLocalEuler({0, 0, 180 - side * 10});
    const Decal beam{.sprite = "beam", .size = {2, 6}, .color = side < 0 ? kPink : kCyan, .order = lane::kFloorOrder};
    // With the pivot at the end of the beam rather than its middle, the turn swings it about the
    // lamp.
    AddFlare(lamp, beam, {.seconds = 1.2f, .turn = side * 60, .swells = true}).pivot.y = 1;
  }
  EndAfter(root, 1.25f, false);
}

void BuildRingBurst(Node& root) {
  float delay = 0;
  for (const Color color : {kGold, kPink, kCyan}) {
    AddFlare(root, {.sprite = "shockwave", .size = {8, 8}, .at = {0, 1, kSky.z}, .color = color, .billboard = true},
             {.seconds = 0.55f, .delay = delay, .fromScale = 0.1f});
    // The rings start at 0, 0.12 and 0.24 s; the last fades out at 0.79 s, just inside the 0.8 s
    // below.
    delay += 0.12f;
  }
  EndAfter(root, 0.8f, false);
}

void BuildConfetti(Node& root) {
  for (const float side : kSides) {
    AddParticles(root,
                 {.picture = Sprite::Find("confetti"),
                  .duration = 0,
                  .bursts = {{.time = 0, .count = 30}, {.time = 0.15f, .count = 20}},
                  .shape = EmitterShape::Box,
                  .direction = glm::normalize(Vec3{-side * 0.5f, 1, 0}),
                  .fanDegrees = 24,
                  .lifetime = {1.1f, 1.6f},
                  .speed = {5, 12},
                  .size = {0.1f, 0.17f},
                  .rotation = {0, 360},
                  .spin = {-420, 420},
                  .gravity = {0, -4, 0},
                  .drag = 2.4f,
                  .colors = {kGold, kPink, kCyan, kGreen, kWhite},
                  .sizeOverLife = {1, 1, 1, 1, 0}},
                 {side * 3.2f, 0, lane::kFarEnd});
  }
  // The second burst comes at 0.15 s and its longest-lived pieces last 1.6 s, which makes 1.75 s.
  EndAfter(root, 1.8f, false);
}

void BuildFireworks(Node& root) {
  struct Shell {
    Vec2 offset;
    Color color;
  };
  constexpr Shell kShells[] = {
      {{-2.2f, 0}, kPink}, {{2, 0.4f}, kCyan}, {{0, 0.2f}, kGold}, {{-1.2f, 0.7f}, kGreen}, {{2.6f, -0.4f}, kPink}};
  float delay = 0;
  for (const auto& [offset, color] : kShells) {
    const Vec3 at = kSky + Vec3(offset, 0);
    ParticleSettings stars = StarSpray(36, 1.6f, 0.3f, {color, color, kWhite});
    // StarSpray sets its single burst at time 0; moving it to the shell's delay makes the stars
    // burst together with the glow below.
    stars.bursts.front().time = delay;
    stars.lifetime = {0.6f, 0.95f};
    stars.gravity = {0, -2.5f, 0};
    AddParticles(root, std::move(stars), at);
    AddFlare(root, {.sprite = "glow", .size = {3.4f, 3.4f}, .at = at, .color = color, .billboard = true},
             {.seconds = 0.45f, .delay = delay, .fromScale = 0.4f});
    delay += 0.17f;
  }
  // The fifth shell goes off at 4 * 0.17 = 0.68 s and its stars live up to 0.95 s, so 1.63 s must
  // fit.
  EndAfter(root, 1.7f, false);
}

void BuildSideFlash(Node& root) {
  Node& floor = AddFloor(root);
  for (const float side : kSides) AddFlare(floor, RailGlow(side, 0.7f, kWhite.WithAlpha(0.45f)), {.seconds = 0.3f});
  EndAfter(root, 0.3f, false);
}

void BuildSparkles(Node& root) {
  ParticleSettings sparkles = Motes("sparkle", kGold);
  // Motes leaves the emission to its caller: here one burst of nine on each side, in the streak
  // glow a steady stream.
  sparkles.duration = 0;
  sparkles.bursts = {{.time = 0, .count = 9}};
  for (const float side : kSides) AddParticles(root, sparkles, BesideRail(side));
  EndAfter(root, 1.1f, false);
}

/// It stays for as long as the streak is on that level.
Template StreakGlow(int level, Color color) {
  // Level and colour are captured by value because the builder runs long after this call has
  // returned. Level 3 gives 12 motes a second on each side and a glow 1.5 wide.
  return [strength = static_cast<float>(level), color](Node& root) {
    ParticleSettings motes = Motes("spark_star", color);
    motes.looping = true;
    motes.rate = 4 * strength;
    Node& floor = AddFloor(root);
    for (const float side : kSides) {
      SpriteRenderer& glow = AddDecal(floor, "Glow", RailGlow(side, 0.6f + 0.3f * strength, color.WithAlpha(0.4f)));
      // The glow's alpha of 0.4 is its strength on the beat; between beats it sinks to 0.45 of
      // that, or 0.18.
      glow.GetNode()->Add<BeatLight>(glow, 0.45f, false);
      AddParticles(root, motes, BesideRail(side));
    }
  };
}

// The part after the last slash is the name by which ConvertEffectFromJson finds an animation, so
// renaming one here breaks the steps that ask for it.
std::vector<std::pair<std::string, Template>> BeatAnimations() {
  return {{"Beats/LightSweep", BuildLightSweep},       {"Beats/RingBurst", BuildRingBurst},
          {"Beats/Confetti", BuildConfetti},           {"Beats/Fireworks", BuildFireworks},
          {"Beats/SideFlash", BuildSideFlash},         {"Beats/Sparkles", BuildSparkles},
          {"Beats/StreakGlow1", StreakGlow(1, kCyan)}, {"Beats/StreakGlow2", StreakGlow(2, kGold)},
          {"Beats/StreakGlow3", StreakGlow(3, kPink)}};
}

}  // namespace

void RegisterBeatAnimations() {
  for (const auto& [path, build] : BeatAnimations()) {
    Templates::Register(path, [build](Node& root) {
      // ConvertEffectFromJson::Show reads this component to choose a parent, so each beat template
      // needs it. Its isUI stays false here, which keeps the animation in the world.
      root.Add<AnimationBeat>();
      build(root);
    });
  }
}

std::vector<std::string> BeatAnimationPaths() {
  std::vector<std::string> paths;
  for (const auto& [path, build] : BeatAnimations()) paths.push_back(path);
  return paths;
}

}  // namespace qv::Tessaline
