/*
 * Drives three banners that appear for a moment and then hide themselves. Their show methods fill
 * in the words, put back whatever the last run left moved, faded or shrunk, and pass a node to
 * Reshow, whose sequence they then fill with the motion. Each banner keeps its running sequence in
 * `showing_`, so that a new showing, or StageBanner::Hide, can cut the old one short.
 */
#include "game/match/hud/Banners.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/ConfigCardGraphic.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr Vec2 kSkillSize{376, 140};
constexpr float kSkillSlide = 350;
constexpr float kSkillSlideSeconds = 0.5f;
// Counts the slide too, which leaves 1.5 seconds at rest.
constexpr float kSkillSeconds = 2;

constexpr float kStageFromY = -250;
constexpr float kStageToY = -125;
constexpr float kStageSeconds = 1.5f;
constexpr float kStageShade = 0.8f;

constexpr float kCheerSeconds = 1.1f;
constexpr float kCheerShrinkSeconds = 0.2f;

/// Shows the node afresh, and hides it when the sequence that the caller fills has run.
Sequence Reshow(Node* node, Tween& showing) {
  // The old sequence must go first, or its completion would hide the node in the midst of the new
  // showing. Switching the node off and on lets its entrance effects start over.
  showing.Kill();
  node->SetActive(false);
  node->SetActive(true);
  const Sequence sequence(node);
  showing = sequence.OnComplete({node, [node] { node->SetActive(false); }});
  return sequence;
}

NodeSpec Streak(Color color) { return Skin("streak_of_light").Tint(color); }

NodeSpec Rule(Color color, Vec2 edge) { return Group({Streak(color)}).Height(6).FillWidth().At(edge); }

}  // namespace

void SkillBanner::Show(const std::string& idCard, const std::string& nameSkill, const std::string& skillID,
                       int rarity) {
  txtSkill->SetText(nameSkill);
  txtSkillID->SetText(Replace(skillID, "_", " "));
  imgCardActiveSkill->SetSprite(ConfigCardGraphic::Instance()->GetCardGraphicDataByID(idCard).spriteCard);
  imgFrameSkill->color = RarityColor(static_cast<CharacterRarity>(rarity));

  Node* banner = GetNode();
  // Only x moves, and the height stays what the layout gave. At the left edge the slide runs from
  // -350 to 0, at the right from 350 to 0.
  const float height = banner->Rect().AnchoredPosition().y;
  banner->Rect().SetAnchoredPosition({side * kSkillSlide, height});
  Reshow(banner, showing_)
      .Append(TweenAnchoredPosition(banner, {0, height}, kSkillSlideSeconds).SetEase(Ease::OutQuart))
      .AppendInterval(kSkillSeconds - kSkillSlideSeconds);
}

void StageBanner::Show(const std::string& name) {
  txtStatusStage->SetText(name);
  imgShade->color = kBlack.WithAlpha(kStageShade);
  lettering->alpha = 1;
  goStatusStage->Rect().SetAnchoredPosition({0, kStageFromY});
  ShowStandingName(false);
  // The rise and both fades run together, but the eases keep the words clear for longer than the
  // shade: halfway through, the shade has gone from 0.8 to 0.7 and the lettering from 1 to about
  // 0.97.
  Reshow(goStatusStage, showing_)
      .Append(TweenAnchoredPosition(goStatusStage, {0, kStageToY}, kStageSeconds))
      .Join(TweenAlpha(imgShade.Get(), 0, kStageSeconds).SetEase(Ease::InCubic))
      .Join(TweenAlpha(lettering.Get(), 0, kStageSeconds).SetEase(Ease::InExpo))
      .AppendCallback({this, [this] { ShowStandingName(true); }});
}

void StageBanner::Hide() {
  // A killed sequence no longer reaches the callback that brings back the standing name, so Hide
  // does that itself.
  showing_.Kill();
  goStatusStage->SetActive(false);
  ShowStandingName(true);
}

void StageBanner::ShowStandingName(bool isShown) {
  // The standing name is optional; without one the banner flies just the same.
  if (goStandingName) goStandingName->SetActive(isShown);
}

void StreakBanner::ShowLevel(int level) {
  // The new level is stored even when nothing is cheered. After a drop from 3 to 1, reaching 2
  // cheers again, while a first level of 1 does not.
  if (level <= std::exchange(level_, level)) return;
  txtCheer->SetText(fmt::format("STREAK x{}", level));
  goCheer->SetLocalScale(1);
  Reshow(goCheer, showing_)
      .AppendInterval(kCheerSeconds)
      .Append(TweenScale(goCheer, 0, kCheerShrinkSeconds).SetEase(Ease::InBack));
}

NodeSpec SkillBannerView(SkillBanner& banner, float side) {
  banner.side = side;
  const bool isLeft = side < 0;
  constexpr float kCardWidth = 108;
  constexpr float kCardRoom = kCardWidth + 22;
  // The plate runs on past the screen's edge, so that only its inner corners are round.
  const Insets plate{isLeft ? -40.f : 0, 0, isLeft ? 0 : -40.f, 0};
  // Keeps the words off the card: at the left edge 130 units stay free on the left and 14 on the
  // right, and at the right edge the two change places.
  const Insets text{isLeft ? kCardRoom : 14, 10, isLeft ? 14 : kCardRoom, 10};
  return Group({
                   Underneath(StarBurst(280)),
                   Skin("rounded", plate).Tint(palette::kInk.WithAlpha(0.88f)),
                   Skin("outline", plate).Into(banner.imgFrameSkill),
                   CardFrame({.backdrop = Picture("card_face").Tint(palette::kEdge),
                              .picture = Picture().Into(banner.imgCardActiveSkill),
                              .frame = Picture("frame")},
                             kCardWidth)
                       .At(isLeft ? anchor::kLeft : anchor::kRight, {side * -12, 14})
                       .Rotate(side * -6),
                   Column({Text({}, text_size::kHint)
                               .Height(76)
                               .FillWidth()
                               .Into(banner.txtSkill)
                               .With<Label>([](Label& name) { name.EditStyle().minSize = text_size::kSmallest; }),
                           Figure({}, text_size::kSmallest).Into(banner.txtSkillID)})
                       .Gap(0)
                       .Stretch(text),
               })
      .Size(kSkillSize)
      .Hidden();
}

NodeSpec StageBannerView(StageBanner& banner) {
  const NodeSpec lettering =
      Group({Rule(palette::kCyan, anchor::kTop), Rule(palette::kPink, anchor::kBottom), Underneath(StarBurst(520)),
             PopsIn(Shout({}, Hue::Cyan).Into(banner.txtStatusStage), 0, 1.6f)});
  // Shade and lettering are siblings, so that each can fade at its own pace.
  return Group({Group({Streak(kBlack).Into(banner.imgShade),
                       NodeSpec(lettering).Alpha(1).Into(banner.lettering).Stretch()})
                    .Size(Screen::kWidth, 170)
                    .At(anchor::kCenter)
                    .Hidden()
                    .Into(banner.goStatusStage)})
      .Size(0);
}

NodeSpec StreakBannerView(StreakBanner& banner) {
  const NodeSpec cheer =
      Row({Skin("banner_pink"), Icon("icon_flame", 84), Shout({}, Hue::Gold, 68).Into(banner.txtCheer)})
          .Gap(metrics::kSmallGap)
          .Padding(metrics::kLargeGap, metrics::kSmallGap);
  // Only the inner stack is hidden between cheers; the outer group stays active.
  return Group({Stack({Underneath(StarBurst(300)), PopsIn(cheer)}).Hidden().Into(banner.goCheer)}).Size(0);
}

}  // namespace qv
