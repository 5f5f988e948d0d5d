/*
 * Builds the lights, particles and captions that a Storyboard switches on and off. The Add
 * functions hang nodes under a parent, while Headline, NameBand and Flash return specs to be built
 * later. Whatever must be fresh at each showing, such as a spotlight's position, a name or the
 * flash's alpha, goes through WhenShown, which acts when its node is enabled.
 */
#include "game/match/cutscenes/Props.h"

#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/render/Particles.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/cutscenes/GetPlayerToTimeline.h"
#include "game/match/stage/Lights.h"
#include "game/match/stage/StageLayout.h"
#include "game/theme/Kit.h"

namespace qv::props {
namespace {

constexpr Vec2 kHeadlinePlace{0.5f, 0.8f};
constexpr float kNameBandHeight = 0.11f;
constexpr Vec2 kNameBandSize{860, 180};
constexpr float kFlashSeconds = 0.35f;

/// Acts on its node whenever that is shown.
class WhenShown : public Component {
 public:
  // Must be set before the node is first enabled, as calling an empty function throws.
  // AddSpotlight can set it after adding the component because Storyboard::Props gives it a hidden
  // parent.
  std::function<void(Node&)> act;
  void OnEnable() override { act(*GetNode()); }
};

NodeSpec OnShowing(NodeSpec spec, std::function<void(Node&)> act) {
  return spec.With<WhenShown>([act](WhenShown& shown) { shown.act = act; });
}

void Emit(Node& parent, Vec3 position, ParticleSettings settings) {
  Node& node = *parent.AddChild("Particles");
  node.SetLocalPosition(position);
  node.Add<Particles>(std::move(settings));
}

}  // namespace

Node* AddCutsceneShadow(Node& place, Color ring) {
  // The name is a contract: the fitting uses it to tell this node from the dancers on the same
  // place.
  Node& shadow = *place.AddChild(GetPlayerToTimeline::kCutsceneShadow);
  shadow.SetActive(false);
  // Additive light can only brighten what is under it, so a shadow needs ordinary blending. The
  // ring lies 0.01 higher, which keeps the two out of one plane.
  stage::AddFloorLight(shadow, "glow", {0, 0, 0}, Vec2(1.5f), palette::kInk).additive = false;
  stage::AddFloorLight(shadow, "shockwave", {0, 0.01f, 0}, Vec2(1.2f), ring).GetNode()->Add<stage::BeatLight>();
  return &shadow;
}

void AddSpotlight(Node& parent, Node* place, Color color) {
  Node& spot = *parent.AddChild("Spotlight");
  stage::AddBeam(spot, {0, 7, 0.4f}, 0, {3.2f, 10}, color.WithAlpha(0.75f));
  stage::AddFloorLight(spot, "glow", {0, 0.02f, 0}, Vec2(2.8f), color);
  // The skills move the places about during a song.
  spot.Add<WhenShown>()->act = [place = Ref<Node>(place)](Node& node) { node.SetPosition(place->Position()); };
}

void AddSearchlights(Node& parent, Color first, Color second) {
  constexpr int kBeams = 6;
  for (int index = 0; index < kBeams; ++index) {
    // Spreads the beams evenly from -1 to 1: -1, -0.6, -0.2, 0.2, 0.6 and 1. None falls on 0, so
    // each colour gets three. Without the cast, the whole-number division would put the first five
    // at -1.
    const float across = static_cast<float>(index) / (kBeams - 1) * 2 - 1;
    // The outer beams lean furthest: the angle is 202 at the left end and 158 at the right.
    SpriteRenderer& beam = stage::AddBeam(parent, {across * 3, 1, stage::kSceneryZ + 1}, 180 - across * 22, {2.4f, 14},
                                          (across < 0 ? first : second).WithAlpha(0.8f));
    beam.sortingOrder = -2;
    stage::BeatLight& motion = *beam.GetNode()->Add<stage::BeatLight>();
    // Neighbours swing in opposite directions.
    motion.swingDegrees = index % 2 ? 14 : -14;
  }
}

void AddFountains(Node& parent, Color color) {
  for (const float across : {-0.96f, -0.55f, 0.55f, 0.96f}) {
    // Puts each jet on the podium's edge: a point on the unit circle, stretched by the podium's
    // radii. An `across` of 0.96 gives a depth of 0.28, and 0.55 about 0.84. Values beyond 1
    // either way would make the root not a number.
    const Vec2 place = Vec2(across, std::sqrt(1 - across * across)) * stage::kPodiumRadii;
    Emit(parent, {place.x, 0, place.y},
         {.picture = Sprite::Find("sparkle"),
          .additive = true,
          .looping = true,
          .rate = 55,
          .shape = EmitterShape::Box,
          .fanDegrees = 7,
          .lifetime = {1, 1.4f},
          .speed = {7, 10},
          .size = {0.2f, 0.42f},
          .spin = {-200, 200},
          .gravity = {0, -7, 0},
          .colors = {color, color, kWhite},
          .sizeOverLife = {0.6f, 1, 0.8f, 0}});
  }
}

void AddFireworks(Node& parent) {
  struct Rocket {
    Vec3 place;
    Color color;
  };
  constexpr Rocket kRockets[] = {{{-2.2f, 5.6f, 1.5f}, palette::kPink},
                                 {{2.3f, 6.2f, 1.5f}, palette::kCyan},
                                 {{0, 4.6f, 1.8f}, palette::kGold},
                                 {{-0.8f, 7.8f, 1.5f}, palette::kGreen}};
  constexpr float kInterval = 0.25f;
  for (float turn = 0; const Rocket& rocket : kRockets) {
    Emit(parent, rocket.place,
         {.picture = Sprite::Find("spark_star"),
          .duration = kInterval * std::size(kRockets),
          .looping = true,
          .bursts = {{.time = kInterval * turn++, .count = 44}},
          .shape = EmitterShape::Ring,
          .extent = {0.1f, 0, 0},
          .lifetime = {0.9f, 1.2f},
          .speed = {3.5f, 6.5f},
          .size = {0.2f, 0.36f},
          .spin = {-200, 200},
          .gravity = {0, -1.5f, 0},
          .drag = 3,
          .colors = {rocket.color, rocket.color, kWhite},
          .sizeOverLife = {0.5f, 1, 0.8f, 0}});
  }
}

void AddConfetti(Node& parent) {
  Emit(parent, {0, 4.5f, -1},
       {.picture = Sprite::Find("confetti"),
        .looping = true,
        .rate = 70,
        .bursts = {{.time = 0, .count = 40}},
        .maxParticles = 420,
        .shape = EmitterShape::Box,
        .extent = {4.2f, 2, 2},
        .direction = {0, -1, 0},
        .fanDegrees = 40,
        .lifetime = {3, 4},
        .speed = {0.8f, 1.8f},
        .size = {0.06f, 0.11f},
        .rotation = {0, 360},
        .spin = {-320, 320},
        .colors = {palette::kGold, palette::kPink, palette::kCyan, palette::kGreen, kWhite},
        .sizeOverLife = {0, 1, 1, 1, 1, 1, 1, 0}});
}

void AddRain(Node& parent) {
  Emit(parent, {0, 5, -1},
       {.picture = Sprite::Find("beam"),
        .additive = true,
        .looping = true,
        .rate = 170,
        .shape = EmitterShape::Box,
        .extent = {4.2f, 2, 2.2f},
        .direction = {0, -1, 0},
        .lifetime = 0.9f,
        .speed = {6, 8},
        .size = {0.05f, 0.09f},
        .rotation = 180,
        .colors = {palette::kCyan, palette::kSoft}});
}

NodeSpec Headline(std::string text, Hue hue) {
  return Stack({Glow(900, HueColor(hue).WithAlpha(0.45f)), PopsIn(Shout(std::move(text), hue, 150), 0, 2.2f)})
      .At(kHeadlinePlace)
      .Pivot(anchor::kCenter);
}

NodeSpec NameBand(std::string role, std::function<std::string()> name, Hue hue, float side) {
  // Built with empty text and filled at each showing. The width limit leaves a large gap at both
  // ends of the band for long names.
  const NodeSpec label = OnShowing(Outlined(Caption({}, 88)).MaxWidth(kNameBandSize.x - 2 * metrics::kLargeGap),
                                   [name](Node& node) { node.Get<Label>()->SetText(name()); });
  // `side` sets both the tilt and the way in: -1 tilts by 3 degrees and starts one screen width to
  // the left, 1 does the reverse.
  return SlidesIn(Column({Skin(HueSprite("banner", hue)), Outlined(Caption(std::move(role))), label})
                      .Justify(Alignment::Center)
                      .Size(kNameBandSize)
                      .Rotate(side * -3)
                      .At({0.5f, kNameBandHeight}),
                  {side * Screen::kWidth, 0});
}

NodeSpec Flash() {
  return OnShowing(Solid(kWhite).Stretch(), [](Node& node) {
    Image* sheet = node.Get<Image>();
    // The last fade left the alpha at 0, so without this a second showing would be invisible. The
    // fade takes 0.35 seconds, however long the caption's span is.
    sheet->color.a = 0.55f;
    TweenAlpha(sheet, 0, kFlashSeconds);
  });
}

}  // namespace qv::props
