/*
 * Builds the light and particle effects that dress up screens and prizes. The particle effects
 * share Emitting, which puts an emitter on a node of no size; glows and rays are tinted pictures.
 * Radiant layers several of them around a prize, while Behind and Underneath draw nothing and only
 * change where an effect lies among the other nodes.
 */
#include "game/theme/Effects.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticles.h"
#include "game/theme/Marks.h"
#include "game/theme/Motions.h"

namespace qv {
namespace {

constexpr float kRaysDegreesPerSecond = 14;
/// Of the rays' side; low enough to keep off the words above and under a prize.
constexpr Vec2 kRadiantSparkleArea{0.75f, 0.28f};
/// A screen's first child is its dim or its backdrop.
constexpr int kOverTheScreensGround = 1;
/// Under the screens' own layer, whose order is zero.
constexpr int kUnderTheScreens = -1;

NodeSpec Emitting(const char* name, ParticleSettings settings, Vec2 place = anchor::kCenter) {
  return NodeSpec().Named(name).Size(0).At(place).With<UIParticles>(
      [settings = std::move(settings)](UIParticles& particles) {
        particles.emitter.settings = settings;
        // Keeps the effect moving while game time is slowed or stopped.
        particles.useRealTime = true;
      });
}

NodeSpec Light(NodeSpec picture) {
  // Additive drawing adds the picture's colour to what lies beneath, so it can brighten but never
  // darken.
  return picture.With<Image>([](Image& image) { image.additive = true; });
}

}  // namespace

NodeSpec Glow(float side, Color color) { return Icon("glow", side).Tint(color).At(anchor::kCenter); }

NodeSpec Rays(float side, Color color) {
  // Only the rays turn; the glow over them is still and smaller, 496 across for a side of 620.
  // Glow is a plain tinted picture by itself, so it is wrapped in Light here.
  return Group({Spinning(Light(Icon("rays", side).Tint(color.WithAlpha(0.7f))), kRaysDegreesPerSecond),
                Light(Glow(side * 0.8f, color))})
      .Size(side)
      .At(anchor::kCenter);
}

NodeSpec Sparkles(Vec2 area, Color color) {
  // The emitter's extent reaches from the centre to each side, hence half the area. Each sparkle
  // grows from nothing and shrinks back to it, so none pops in or out.
  return Emitting("Sparkles", {.picture = Sprite::Find("sparkle"),
                               .looping = true,
                               .rate = 7,
                               .shape = EmitterShape::Box,
                               .extent = {area / 2.f, 0},
                               .lifetime = {0.7f, 1.3f},
                               .speed = {4, 24},
                               .size = {24, 60},
                               .spin = {-40, 40},
                               .colors = {color},
                               .sizeOverLife = {0, 1, 0.7f, 0}});
}

NodeSpec StarBurst(float radius) {
  // A speed that decays at this rate covers speed / drag in all, so multiplying by the drag turns
  // distances into speeds. For a radius of 300, speeds of 600 to 1200 carry the stars about 150 to
  // 300 outwards.
  constexpr float kDrag = 4;
  return Emitting("StarBurst", {.picture = Sprite::Find("spark_star"),
                                .duration = 0,
                                .bursts = {{.time = 0, .count = 26}},
                                .lifetime = {0.6f, 1},
                                .speed = {radius * kDrag / 2, radius * kDrag},
                                .size = {28, 64},
                                .rotation = {0, 360},
                                .spin = {-240, 240},
                                .drag = kDrag,
                                .colors = {palette::kGold, palette::kGold, palette::kPink, palette::kCyan, kWhite},
                                .sizeOverLife = {0.6f, 1, 0.9f, 0}});
}

NodeSpec Confetti() {
  // Falls from a line across the full width at the top. At 22 pieces a second, each living 3 to
  // 4.5 seconds, about 66 to 99 are in the air once it is running. They keep their size for most
  // of that time and shrink at the end.
  return Emitting("Confetti",
                  {.picture = Sprite::Find("confetti"),
                   .looping = true,
                   .rate = 22,
                   .shape = EmitterShape::Box,
                   .extent = {Screen::kWidth / 2, 0, 0},
                   .direction = {0, -1, 0},
                   .fanDegrees = 30,
                   .lifetime = {3, 4.5f},
                   .speed = {300, 900},
                   .size = {16, 28},
                   .rotation = {0, 360},
                   .spin = {-320, 320},
                   .gravity = {0, -300, 0},
                   .drag = 0.8f,
                   .colors = {palette::kGold, palette::kPink, palette::kCyan, palette::kGreen, kWhite},
                   .sizeOverLife = {1, 1, 1, 1, 1, 0}},
                  anchor::kTop);
}

NodeSpec Behind(NodeSpec effect) {
  // The index counts within the effect's own parent, so the effect has to be a direct child of the
  // screen to land just above its ground.
  return effect.Do([](Node& node) { node.SetSiblingIndex(kOverTheScreensGround); });
}

// Lies below the whole layer of the screens, whereas Behind stays inside one screen, above its
// ground.
NodeSpec Underneath(NodeSpec effect) { return effect.SortingOrder(kUnderTheScreens); }

NodeSpec Radiant(NodeSpec prize, float raysSide, Color color) {
  // Drawn in this order: rays at the back, the floating prize, then sparkles over it. For rays of
  // 620 the sparkles keep to a band 465 wide and about 174 high.
  return Stack({Rays(raysSide, color), Floating(std::move(prize)), Sparkles(raysSide * kRadiantSparkleArea)})
      .Padding(metrics::kGap);
}

}  // namespace qv
