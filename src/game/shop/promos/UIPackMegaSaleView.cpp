/*
 * Lays out the bundle popup: a picture, a line of text, a row of three slots and a button that
 * closes just as the cross does.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shop/promos/UIPackMegaSale.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// Each slot built here becomes one entry of lsSlotSaleShopItems, so this is also the most rows the
// popup can show.
constexpr int kSlots = 3;
constexpr float kCardWidth = 190;

// Item and card are built in the same place over one glow, and SlotSaleShopItem::OnSetup leaves
// one of them active.
NodeSpec SlotView(SlotSaleShopItem& slot) {
  const NodeSpec picture = Stack({
      Glow(kCardWidth * 1.6f, palette::kPurple),
      Icon({}, kCardWidth).Into(slot.imgItem).Into(slot.goItem),
      CardFrame(CharacterRarity::Epic, Picture().Into(slot.imgCard), kCardWidth).Into(slot.goCard),
  });
  return Well({NodeSpec(picture).Size(CardSize(kCardWidth)), Outlined(Figure().Into(slot.txtNumber))}).Grow();
}

}  // namespace

NodeSpec PackMegaSaleView(UIPackMegaSale& ui) {
  const NodeSpec body = Column({
      Radiant(Icon("gift", 260), 560),
      Body("A Mega Sale can hold all this. Watch out for the next one!"),
      Row(Times(kSlots, [&](int) { return Embed(SlotView).Into(ui.lsSlotSaleShopItems); })).Gap(metrics::kGap),
      MainButton("OK").OnClick(ui, &BaseUI::OnCloseClick),
  });
  return Popup("Mega Sale", body, CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
