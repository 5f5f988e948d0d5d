#include "engine/ui/Image.h"
#include "game/cards/claimed/ClaimedCellViews.h"
#include "game/shop/offers/OfferPieces.h"
#include "game/shop/offers/bundles/BundlePopups.h"

namespace qv {
namespace {

constexpr Vec2 kCellSize{256, 280};

/// `cells` is the flow that the items are put into.
NodeSpec Contents(BundlePopup& ui, NodeSpec cells) {
  return Well({
      cells.Into(ui.transContent),
      Stack({ClaimedCardCell(200)}).Size(kCellSize).Into(ui.goTemplateCard).Hidden(),
      Stack({ClaimedItemCell(190)}).Size(kCellSize).Into(ui.goTemplateItem).Hidden(),
  });
}

/// A dancer between two heaps.
NodeSpecs Cover(BundlePopup& ui, const char* figure, const char* left, const char* right, const char* slogan) {
  return {
      Picture(figure).Into(ui.imgCover).Size(CardSize(430)).At(anchor::kTop, {0, 14}),
      Floating(Icon(left, 300), 6).At(anchor::kBottomLeft, {10, 60}),
      Floating(Icon(right, 300), 6).At(anchor::kBottomRight, {-10, 60}),
      StageSlogan(slogan),
  };
}

}  // namespace

NodeSpec MegaSaleView(UIOfferMegaSale& ui) {
  const NodeSpecs cover = Cover(ui, "figure_Ovy_31_SR1", "coin_pack_3", "gem_pack_5", "Get back on top with one deal!");
  return PaidOfferWindow(ui, "MEGA SALE", Hue::Gold,
                         {OfferStage(Picture("banner_pink").Into(ui.imgBG), 620, cover), Contents(ui, Row())});
}

NodeSpec StarterPackView(UIOfferStarterPack& ui) {
  const NodeSpecs cover = Cover(ui, "figure_Ovy_17_SR1", "coin_pack_2", "gem_pack_3", "All that a rising team needs!");
  return PaidOfferWindow(ui, "STARTER PACK", Hue::Pink,
                         {OfferStage(Picture("banner_cyan"), 500, cover), Contents(ui, Grid(3, kCellSize, {}))});
}

}  // namespace qv
