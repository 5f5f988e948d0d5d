/*
 * Builds the head start popup as a stage above a row of equal tiers. Each tier is embedded into
 * lsHeadStartItems and tells the popup its own number when clicked, so the order of building is
 * the order of the tiers.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/shop/offers/OfferPieces.h"
#include "game/shop/offers/headstart/HeadStartItem.h"
#include "game/shop/offers/headstart/UIOfferHeadStart.h"

namespace qv {
namespace {

// The popup needs a product ID and a revenue token for each of these tiers, so a change here has
// to be matched there.
constexpr int kTiers = 3;

NodeSpec TierView(HeadStartItem& item) {
  return Column({
                    Outlined(Figure({}, text_size::kBody)).Into(item.txtLevelBonus),
                    DetailCardCell(180).Into(item.slotCardLibraryItem),
                    Amount("card_epic", Caption().Into(item.txtFlagBonus)),
                    Amount("coin", Caption().Into(item.txtCoin)),
                    SelectedMark().Into(item.goOutline),
                })
      .Background("panel_inset")
      .Padding(metrics::kSmallGap, 20)
      .Gap(metrics::kSmallGap)
      .Width((metrics::kPopupWidth - (kTiers - 1) * metrics::kGap) / kTiers);
}

NodeSpec Stage(UIOfferHeadStart& ui) {
  return OfferStage(Picture("banner_purple"), 480,
                    {
                        Icon("coin_pack_2", 250).At(anchor::kBottomLeft, {30, 60}),
                        Floating(Icon("icon_upgrade", 190)).At(anchor::kRight, {-60, 20}),
                        Picture().Into(ui.imgFigure).Size(CardSize(400)).At(anchor::kTop, {0, 14}),
                        StageSlogan("Level up your new star right away!"),
                    });
}

}  // namespace

NodeSpec HeadStartView(UIOfferHeadStart& ui) {
  const NodeSpecs tiers = Times(kTiers, [&](int tier) {
    return Embed(TierView)
        .Into(ui.lsHeadStartItems)
        .Named("Tier" + std::to_string(tier))
        .OnClick(ui, &UIOfferHeadStart::OnItemClicked, tier);
  });
  return PaidOfferWindow(ui, "HEAD START", Hue::Pink, {Stage(ui), Row(tiers).Gap(metrics::kGap)});
}

}  // namespace qv
