/*
 * Builds and updates the match's glass panels: a team's, a lone score and a round streak badge.
 * The view functions lay out the widgets and store them in the components' fields, and the
 * components' methods then change what those widgets show. Scores are left to the embedded
 * MedalBar. Each streak gauge keeps its tween, so that a new value can replace one still under
 * way.
 */
#include "game/match/hud/Panels.h"

#include "engine/core/Log.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/match/hud/MedalBar.h"
#include "game/menu/profile/AvatarSprite.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kStreakSeconds = 0.15f;
// From this level on, the badge shows its rays and sparkles.
constexpr int kBlazingLevel = 3;

constexpr Vec2 kPanelSize{456, 200};
constexpr float kMargin = 22;
constexpr float kAvatarSide = 92;
constexpr float kTextIndent = kAvatarSide + 10;
constexpr float kStreakWidth = 136;
// The title ends 56 units down, 16 of offset and 40 of height, so the score's area starts at 58,
// just beneath it.
constexpr Insets kScoreInsets{kMargin, 58, kMargin, kMargin};

NodeSpec Glass(NodeSpecs content, Vec2 size) { return Group({Skin("panel")}).Children(std::move(content)).Size(size); }

NodeSpec PanelTitle(std::string text, float indent, float width) {
  return LeftAligned(Subtitle(std::move(text))).Size(width, 40).At(anchor::kTopLeft, {kMargin + indent, -16});
}

NodeSpec ThinBar(Color color) {
  return Group({Skin("white").Tint(palette::kInk), Solid(color).Named("Fill").Stretch()});
}

}  // namespace

void TeamPanel::SetPlayer(const std::string& name, const std::string& idAvatar) {
  txtName->SetText(name);
  imgAvatar->SetSprite(AvatarSprite(idAvatar));
}

void TeamPanel::ShowStreak(float progress, int level) {
  txtStreak->SetText(fmt::format("Streak x{}", level));
  sliding_.Kill();
  sliding_ = TweenSlider(sliderStreak, progress, kStreakSeconds).SetEase(Ease::Linear);
}

void StreakBadge::Show(float progress, int level) {
  txtXStreak->SetText(fmt::format("x{}", level));
  goVFXStreak->SetActive(level >= kBlazingLevel);
  filling_.Kill();
  filling_ = TweenFill(imgStreak, progress, kStreakSeconds).SetEase(Ease::Linear);
}

// The name starts at 22 + 102 = 124 and is 456 - 102 - 44 = 310 wide, so it ends at 434, one
// margin short of the panel's right edge.
NodeSpec TeamPanelView(TeamPanel& panel, Color color) {
  NodeSpec streakBar = AsSlider(ThinBar(palette::kGold)).Into(panel.sliderStreak);
  // Set without notifying, so that starting empty does not count as a change of value.
  streakBar.With<Slider>([](Slider& slider) { slider.SetValueWithoutNotify(0); });
  // The score comes first, so that the bursts of the medals that it wins pass behind every name and number.
  return Glass(
      {
          Embed(MedalBarView, color, kTextIndent).Into(panel.score).Stretch(kScoreInsets),
          Portrait(Picture().Into(panel.imgAvatar), kAvatarSide, color).At(anchor::kTopLeft, {kMargin - 2, -22}),
          PanelTitle({}, kTextIndent, kPanelSize.x - kTextIndent - 2 * kMargin).Into(panel.txtName),
          Figure("Streak x1", text_size::kSmallest)
              .Into(panel.txtStreak)
              .Size(kStreakWidth, 36)
              .At(anchor::kTopRight, {-kMargin, -64}),
          streakBar.Size(kStreakWidth - 12, 8).At(anchor::kTopRight, {-kMargin - 6, -104}),
      },
      kPanelSize);
}

// There is no avatar here, so neither the score nor the title is indented.
NodeSpec SoloScoreView(Ref<MedalBar>& score) {
  return Glass(
      {Embed(MedalBarView, palette::kCyan, 0.f).Into(score).Stretch(kScoreInsets), PanelTitle("SCORE", 0, 200)},
      kPanelSize);
}

NodeSpec StreakBadgeView(StreakBadge& badge) {
  constexpr float kDial = 160;
  const NodeSpec fill = Icon("circle", kDial - 12).Tint(palette::kGold).With<Image>([](Image& image) {
    image.fillMethod = FillMethod::Radial;
    // A new badge has an empty ring until Show first fills it.
    image.SetFillAmount(0);
  });
  // Each layer covers the one before. The gold disc is 148 across and the panel-coloured disc over
  // it 116, so the radial fill is seen as a ring 16 wide, with 6 of the dark dial around it.
  const NodeSpec dial = Stack({
      Stack({Rays(kDial * 1.9f), Sparkles(Vec2(kDial * 1.2f))}).Hidden().Into(badge.goVFXStreak),
      Icon("circle", kDial).Tint(palette::kInk),
      NodeSpec(fill).Into(badge.imgStreak),
      Icon("circle", kDial - 44).Tint(palette::kPanel),
      Shout("x1", Hue::Gold, 64).Size(kDial - 50).Into(badge.txtXStreak),
  });
  return Glass({Row({Column({Icon("icon_flame", 72), Subtitle("Streak")}).Justify(Alignment::Center), dial})
                    .Gap(metrics::kSmallGap)
                    .Stretch()},
               {320, kPanelSize.y});
}

}  // namespace qv
