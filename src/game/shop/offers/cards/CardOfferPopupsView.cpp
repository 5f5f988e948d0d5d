/*
 * Lays out the two card offers from shared parts: a stage with the performing character and the
 * card, then the description, then the tiles for copies and coins. Each view passes only its
 * title, hue, banner and the note under the card. The Into calls hand the built nodes to the
 * popup's fields, which OnSetUp fills later, so the views hold no offer data themselves.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cast/previews/Previews.h"
#include "game/shop/offers/OfferPieces.h"
#include "game/shop/offers/cards/CardOfferPopups.h"

namespace qv {
namespace {

constexpr float kStageHeight = 720;
constexpr float kTileSide = 250;

/// The dancer at the left, and at the right the card over `note`.
NodeSpecs Performance(CardOfferPopup& ui, NodeSpec note) {
  const NodeSpec card = Floating(RewardCardCell(230).Into(ui.slotCardLibraryItem).Child(SelectedMark()).Rotate(-5));
  return {
      Picture("shadow").Width(300).At(anchor::kBottomLeft, {120, 80}),
      CharacterPreview().Size(CardSize(510)).At(anchor::kBottomLeft, {15, 40}),
      Column({card, std::move(note)}).Gap(metrics::kGap).Width(340).At(anchor::kRight, {-metrics::kGap, 36}),
      StageSlogan(Caption().Into(ui.txtName)),
  };
}

// The copies tile starts without a picture because ShowCard picks it by rarity, whereas the coin
// tile is the same for every offer.
NodeSpec CardOfferWindow(CardOfferPopup& ui, Wording title, Hue hue, NodeSpec stage) {
  const NodeSpec contents =
      Row({RewardTile(Picture().Into(ui.imgCopies), Caption().Into(ui.txtNumberCard), kTileSide), Icon("icon_plus", 72),
           RewardTile("coin_pack_1", Caption().Into(ui.txtNumberCoin), kTileSide)})
          .Gap(metrics::kGap);
  return PaidOfferWindow(ui, std::move(title), hue, {std::move(stage), Body().Into(ui.txtDescription), contents});
}

}  // namespace

NodeSpec SpecialOfferCardView(UISpecialOfferCard& ui) {
  // The lower pill keeps its ink tint as a backing; the upper one is recoloured by ShowRarity.
  const NodeSpec rarity = Row({Skin("pill", -5).Tint(palette::kInk), Skin("pill").Into(ui.imgRarity),
                               Outlined(Caption().Into(ui.txtRarityCard))})
                              .Padding(metrics::kGap, 8);
  // This banner is only a starting picture: ShowRarity replaces it with one in the hue of the
  // rarity.
  return CardOfferWindow(ui, "SPECIAL OFFER", Hue::Pink,
                         OfferStage(Picture("banner_cyan").Into(ui.imgBG), kStageHeight, Performance(ui, rarity)));
}

NodeSpec FutureCardView(UIOfferFutureCard& ui) {
  const NodeSpec arena = Picture().Into(ui.imgArena).Size(300, 250);
  return CardOfferWindow(ui, "FUTURE CARD", Hue::Cyan,
                         OfferStage(Picture("banner_purple"), kStageHeight, Performance(ui, arena)));
}

}  // namespace qv
