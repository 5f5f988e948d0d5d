/*
 * Draws both reward trails as a winding grid of steps joined by arrows. PlaceOf alone decides
 * where a step lies; Ladder uses it for the steps, for the middle and angle of each link and for
 * the total height. Steps and links are added in order, and the popup relies on that when it
 * treats a position in its lists as a step's number. Each view supplies its own link and type of
 * step, and the popup later shows, hides and colours what was built.
 */
#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/shop/offers/OfferPieces.h"
#include "game/shop/offers/trail/TrailPopups.h"
#include "game/shop/offers/trail/TrailSteps.h"
#include "game/shop/tickets/AdTicketOfferItem.h"
#include "game/shop/tickets/AdTicketRewardButton.h"

namespace qv {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kStepSize{244, 370};
// What three steps leave of the popup's width is split between the two gaps. The steps take 732,
// so a width of 900 would give links of 84. The same length separates the rows.
constexpr float kLinkLength = (metrics::kPopupWidth - kColumns * kStepSize.x) / (kColumns - 1);
constexpr float kStageHeight = 380;
constexpr Vec2 kCornerPlace{-8, -8};

/// The middle of a step, from the top left of the ladder, which winds down like a snake.
Vec2 PlaceOf(int step) {
  const int row = step / kColumns;
  // Odd rows run from right to left, so each row begins under the end of the one before. Step 2 is
  // in column 2 of row 0, step 3 in column 2 of row 1, and step 5 in column 0.
  const int column = row % 2 == 0 ? step % kColumns : kColumns - 1 - step % kColumns;
  const Vec2 place = Vec2(column, row) * (kStepSize + kLinkLength) + kStepSize / 2.f;
  // Rows count downwards, while the layout's y points up, hence the minus sign.
  return {place.x, -place.y};
}

/// Its tick keeps clear of the amount.
NodeSpec ClaimedVeil() {
  return ClaimedMark().Padding({0, 0, 0, 150}).Child(Caption("Claimed").At(anchor::kBottom, {0, 44}));
}

template <class Step>
NodeSpec StepView(Step& step) {
  const NodeSpec wording = Row({Icon("icon_ad", 48).Into(step.goAds), Caption().Into(step.txtContent)}).Gap(8);
  const NodeSpec button = HueButton(Hue::Gold, wording, ButtonSize::Small)
                              .Padding({metrics::kSmallGap, 0, metrics::kSmallGap, 15})
                              .Width(kStepSize.x - metrics::kGap)
                              .With<Button>([](Button& control) { control.greysWhenNotInteractable = false; })
                              .Into(step.btnReward)
                              .OnClick(step, &TrailStep::OnRewardClicked);
  const NodeSpec prize = Column({Stack({Glow(260, palette::kPurple), Icon({}, 160).Into(step.imgIcon)}),
                                 Outlined(Heading()).Into(step.txtReward)});
  return Group({
                   NodeSpec(prize).At(anchor::kTop, {0, -metrics::kGap}),
                   SelectedMark().Into(step.goCurrent),
                   NodeSpec(button).At(anchor::kBottom, {0, metrics::kSmallGap}).Named("Claim"),
                   Icon("icon_lock", 64).At(anchor::kTopRight, kCornerPlace).Into(step.goLock),
                   // Only the open step, which has no lock, shows it: in the lock's corner, inside the lit frame.
                   AdTicketBadge().At(anchor::kTopRight, kCornerPlace).Into(step.adTicketRewardButton),
                   ClaimedVeil().Into(step.goCheck),
               })
      .Background("panel_inset")
      .Size(kStepSize);
}

/// `makeLink` gives a link that points to the right.
template <class Step, class MakeLink>
NodeSpec Ladder(TrailPopup& ui, int steps, MakeLink makeLink) {
  // PlaceOf gives centres, so the pivot is the centre too; this also lets a link turn about its
  // own middle.
  const auto placed = [](NodeSpec spec, Vec2 place) { return spec.At(anchor::kTopLeft, place).Pivot(anchor::kCenter); };
  const NodeSpecs links = Times(steps - 1, [&](int link) {
    const Vec2 way = PlaceOf(link + 1) - PlaceOf(link);
    return placed(makeLink().Size(kLinkLength), PlaceOf(link) + way / 2.f)
        .Rotate(glm::degrees(std::atan2(way.y, way.x)))
        .Into(ui.lsGoLinks);
  });
  const NodeSpecs cells = Times(steps, [&](int step) {
    return placed(Embed(StepView<Step>), PlaceOf(step)).Named("Step" + std::to_string(step)).Into(ui.lsSteps);
  });
  // The y of the last step is negative, so subtracting it adds its depth, and half a step more
  // reaches its lower edge. For three steps that is 185 + 185 = 370, exactly one row.
  return Group(links).Children(cells).Size(metrics::kPopupWidth, kStepSize.y / 2 - PlaceOf(steps - 1).y);
}

NodeSpec Stage(const char* banner, const char* figure, const char* prize, const char* slogan) {
  return OfferStage(Picture(banner), kStageHeight,
                    {
                        Picture(figure).Size(CardSize(340)).At(anchor::kTopLeft, {20, 20}),
                        Icon("coin_pack_2", 200).At(anchor::kBottom, {20, 64}),
                        Floating(Icon(prize, 270), 6).At(anchor::kBottomRight, {-50, 70}),
                        StageSlogan(slogan),
                    });
}

}  // namespace

NodeSpec AdTrailView(UIOfferAdTrail& ui) {
  const auto link = [&ui] {
    // The purple arrow is always there, and ShowLink switches the second one on over it once the
    // link is passed.
    return Stack({AsSlider(Bar()).Size(kLinkLength + metrics::kGap, 32).Into(ui.lsProgressAds),
                  Icon("icon_chevron_right", kLinkLength).Tint(palette::kPurple),
                  Icon("icon_chevron_right", kLinkLength).Into(ui.lsGoArrows)});
  };
  const int steps = Count(ConfigTrailOffer::Instance()->lsAdsTrailOfferDatas);
  return OfferWindow(ui, "REWARD TRAIL", Hue::Pink,
                     {Stage("banner_green", "figure_Ovy_25_R1", "gem_pack_3", "Watch, claim and win them all!"),
                      Ladder<SlotAdsOffer>(ui, steps, link)},
                     Embed(AdTicketOfferView).Into(ui.shopAdTicketItem));
}

NodeSpec IAPTrailView(UIOfferIAPTrail& ui) {
  // ShowLink colours the links with these two, and both are white until they are set here.
  ui.colorActive = palette::kGold;
  ui.colorDeactive = palette::kPurple;
  const auto link = [&ui] { return Stack({Icon("icon_chevron_right", kLinkLength).Into(ui.lsImgProgresses)}); };
  const ConfigTrailOffer& ladders = *ConfigTrailOffer::Instance();
  // The popup may show either ladder, so enough steps are built for the longer one and ShowSteps
  // hides the rest. With ladders of 8 and 6 steps, the shorter one hides steps 6 and 7 and links 5
  // and 6.
  const int steps = std::max(Count(ladders.lsHyperTrailOfferDatas), Count(ladders.lsIAPTrailOfferDatas));
  return OfferWindow(ui, "REWARD TRAIL", Hue::Purple,
                     {Stage("banner_gold", "figure_Ovy_25_SR1", "pack_ultimate", "Each reward opens the next!"),
                      Ladder<SlotIAPOffer>(ui, steps, link)});
}

}  // namespace qv
