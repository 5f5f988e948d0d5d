/*
 * Describes the light effects of a pack opening as particle settings, without any code that runs
 * per frame. Lights makes one emitter and Effect groups several around a centre without taking
 * room. Flash is both an effect of its own and a part of LightFountain and PackBurst. TintEffect
 * recolours an effect after it has been built.
 */
#include "game/cards/packs/PackEffects.h"

#include "engine/assets/Sprite.h"
#include "engine/ui/UIParticles.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// White like the start of the colour curves, so that a fade changes the opacity and not the hue.
constexpr Color kFaded = kWhite.WithAlpha(0);
/// Slow enough that the sparks rise about their own card, and never over the counts of the cards beside and above.
const Spread kFountainSpeed{500, 1000};

// Takes the settings by value and captures them by value, so each node built from the spec gets a
// full copy. The picture and additive blending are set here, and whatever a caller put in those
// two fields is overwritten.
NodeSpec Lights(const char* sprite, ParticleSettings settings) {
  settings.picture = Sprite::Find(sprite);
  settings.additive = true;
  return NodeSpec().Named(sprite).Size(0).With<UIParticles>(
      [settings](UIParticles& lights) { lights.emitter.settings = settings; });
}

NodeSpec Effect(NodeSpecs parts) { return Group(std::move(parts)).Size(0).At(anchor::kCenter); }

}  // namespace

NodeSpec Flash(float side, Color color) {
  return Effect({Lights("glow", {.duration = 0,
                                 .bursts = {{.time = 0, .count = 1}},
                                 .lifetime = 0.45f,
                                 .speed = 0,
                                 .size = side,
                                 .colors = {color},
                                 .sizeOverLife = {0.5f, 1, 1.1f},
                                 .colorOverLife = {kWhite, kWhite.WithAlpha(0.6f), kFaded}})});
}

// Three layers that start together: two beams on top of each other, brighter for being additive, a
// flash at the foot, and sparks. The sparks are emitted for 0.35 seconds at 60 a second, about 21
// in all, and the last may live 1.1 seconds more, so the effect is over after about 1.45 seconds.
NodeSpec LightFountain(Color color) {
  const NodeSpec shaft = Lights("beam", {.duration = 0,
                                         .bursts = {{.time = 0, .count = 2}},
                                         .lifetime = 0.7f,
                                         .speed = 0,
                                         .size = 300,
                                         .rotation = 180,
                                         .colors = {color},
                                         .sizeOverLife = {0.6f, 1, 1, 1},
                                         .colorOverLife = {kWhite, kWhite, kFaded}});
  const NodeSpec sparks = Lights("sparkle", {.duration = 0.35f,
                                             .rate = 60,
                                             .shape = EmitterShape::Box,
                                             .extent = {110, 10, 0},
                                             .fanDegrees = 14,
                                             .lifetime = {0.6f, 1.1f},
                                             .speed = kFountainSpeed,
                                             .size = {30, 80},
                                             .spin = {-120, 120},
                                             .drag = 2,
                                             .colors = {color},
                                             .sizeOverLife = {1, 1, 0}});
  // The shaft is placed by its centre, so it is moved up to stand above the point where the sparks
  // start.
  return Effect({NodeSpec(shaft).At(anchor::kCenter, {0, 560}), Flash(620, color), sparks});
}

// Loops for as long as it is shown, so the caller has to end it. The short lives keep it a compact
// point: at 90 a second and 0.15 to 0.3 seconds each, about 20 sparks are alive at once.
NodeSpec CuttingLight() {
  return Effect({Lights("sparkle", {.looping = true,
                                    .rate = 90,
                                    .lifetime = {0.15f, 0.3f},
                                    .speed = {60, 500},
                                    .size = {70, 200},
                                    .rotation = {0, 90},
                                    .colors = {kWhite, palette::kGold},
                                    .sizeOverLife = {1, 0}})});
}

// Negative speeds send the motes from the ring inward. Over their lives they cover between 360
// units (360 for 1 second) and 624 (480 for 1.3 seconds). They start at size 0, so none pops up at
// the rim. Loops until it is hidden or removed.
NodeSpec GatheringLight() {
  return Effect({Lights("sparkle", {.looping = true,
                                    .rate = 22,
                                    .shape = EmitterShape::Ring,
                                    .extent = {720, 0, 0},
                                    .lifetime = {1, 1.3f},
                                    .speed = {-480, -360},
                                    .size = {30, 76},
                                    .spin = {-90, 90},
                                    .colors = {kWhite, palette::kGold, palette::kCyan},
                                    .sizeOverLife = {0, 1, 1, 0.3f}})});
}

// Stretches over its parent, unlike the effects of no size above. The flash is much larger than
// the others, and its lower alpha keeps it from hiding the stars and confetti.
NodeSpec PackBurst() { return Group({Flash(3000, kWhite.WithAlpha(0.45f)), StarBurst(820), Confetti()}).Stretch(); }

// The negative offset moves the button inward from the top right corner by the page margin on both
// axes.
NodeSpec SkipButton() {
  return FadesIn(IconTextButton(Hue::Dark, "icon_skip", "Skip", ButtonSize::Small))
      .At(anchor::kTopRight, Vec2(-metrics::kPageMargin))
      .Named("Skip");
}

// Replaces the whole list of colours, so an effect that mixes several, such as GatheringLight,
// ends up with one. The curves over life stay as they are, and the particles still fade.
void TintEffect(Node& effect, Color color) {
  for (UIParticles* lights : effect.GetAllInChildren<UIParticles>(true)) lights->emitter.settings.colors = {color};
}

}  // namespace qv
