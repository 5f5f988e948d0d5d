/*
 * Builds the effects for taps, stage ends, coins and holds, and registers them under the paths
 * that EffectTemplates.h names. Those on the lane use world sizes of a few units, while those in
 * the interface are hundreds of units across. All but the hold effect finish with a pooled
 * EndAfter, so they return to their pool by themselves once their parts have played out.
 * Registration has to come before the first spawn of any of these paths.
 */
#include "engine/assets/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIParticles.h"
#include "game/rhythm/effects/EffectParts.h"
#include "game/rhythm/effects/EffectTemplates.h"
#include "game/rhythm/effects/TapEffectPool.h"
#include "game/theme/Effects.h"

namespace qv::Tessaline {
namespace {

using namespace palette;

// The alpha of 0.8 is the strength at which the tap's glow starts, since a flare fades from its
// decal's own alpha.
constexpr Color kAmber = Color::Hex(0xffa63d, 0.8f);
constexpr Color kWarmWhite = Color::Hex(0xfff2c4);

void BuildTap(Node& root) {
  // The root is a group: with this flag set, NoteEffect::Awake gathers the particles and effects
  // below it, so StartEffect on the root also plays the spray.
  root.Add<NoteEffect>()->hasNestedEffect = true;
  AddFlare(root, {.sprite = "glow", .size = {1.7f, 1.7f}, .color = kAmber, .billboard = true},
           {.seconds = 0.26f, .fromScale = 0.7f, .toScale = 1.1f});
  AddFlare(root, {.sprite = "shockwave", .size = {1.6f, 1.6f}, .color = kGold}, {.seconds = 0.36f, .fromScale = 0.45f});
  AddFlare(root, {.sprite = "sparkle", .size = {0.8f, 0.8f}, .color = kWarmWhite, .billboard = true},
           {.seconds = 0.2f, .fromScale = 1.1f, .toScale = 0.4f});
  ParticleSettings stars = StarSpray(14, 0.95f, 0.19f, {kGold, kGold, kWarmWhite, kWhite});
  stars.extent.x = 0.25f;
  stars.gravity = {0, 2, -5};
  Particles& spray = AddParticles(root, std::move(stars));
  // The spray waits for NoteEffect::StartEffect, which moves the effect to its target before it
  // plays the particles. The flares need no such call and start when the effect is enabled.
  spray.playOnEnable = false;
  // Its own NoteEffect hears when the spray has finished and passes that on to the root.
  spray.GetNode()->Add<NoteEffect>();
  // The stars live longest, up to 0.55 s, against 0.36 s for the slowest flare.
  EndAfter(root, 0.6f, true);
}

void BuildStageEndOnLane(Node& root) {
  AddFlare(root, {.sprite = "shockwave", .size = {5, 5}, .color = kGold}, {.seconds = 0.6f, .fromScale = 0.15f});
  AddFlare(root, {.sprite = "rays", .size = {2.8f, 2.8f}, .color = kWarmWhite, .billboard = true},
           {.seconds = 0.5f, .fromScale = 0.4f});
  EndAfter(root, 0.7f, true);
}

void BuildCoin(Node& root) {
  AddParticles(root, {.picture = Sprite::Find("coin"),
                      .duration = 0,
                      .bursts = {{.time = 0, .count = 5}},
                      .shape = EmitterShape::Box,
                      .fanDegrees = 28,
                      .lifetime = {0.45f, 0.6f},
                      .speed = {3.6f, 5},
                      .size = {0.2f, 0.3f},
                      .spin = {-200, 200},
                      .gravity = {0, -11, 0},
                      .sizeOverLife = {0.6f, 1, 1, 1, 0}});
  // The coins all leave at once and live at most 0.6 s, so they have vanished before the effect
  // goes back.
  EndAfter(root, 0.7f, true);
}

void BuildStageEnd(Node& root) {
  root.Rect();
  StarBurst(460).BuildUnder(root);
  EndAfter(root, 1.1f, true);
}

// There is no EndAfter here because a hold has no fixed length: the sparks loop until the effect
// is released. At 60 a second and 0.25 to 0.45 s each, about 21 are in the air at a time.
void BuildHold(Node& root) {
  root.Rect();
  Rays(420, kWarmWhite).BuildUnder(root);
  NodeSpec()
      .Size(0)
      .At(anchor::kCenter)
      .BuildUnder(root)
      .Add<UIParticles>(ParticleSettings{.picture = Sprite::Find("spark_star"),
                                         .looping = true,
                                         .rate = 60,
                                         .shape = EmitterShape::Box,
                                         .extent = {70, 10, 0},
                                         .fanDegrees = 62,
                                         .lifetime = {0.25f, 0.45f},
                                         .speed = {450, 950},
                                         .size = {22, 50},
                                         .spin = {-400, 400},
                                         .gravity = {0, -1300, 0},
                                         .colors = {kGold, kWarmWhite, kWhite},
                                         .sizeOverLife = {0.6f, 1, 0}});
}

}  // namespace

void RegisterNoteEffects() {
  Templates::Register(kTapEffect, BuildTap);
  Templates::Register(kStageEndLaneEffect, BuildStageEndOnLane);
  Templates::Register(kCoinEffect, BuildCoin);
  Templates::Register(kStageEndEffect, BuildStageEnd);
  Templates::Register(kHoldEffect, BuildHold);
}

}  // namespace qv::Tessaline
