/*
 * Lays out the purchase popup and binds its parts to the fields that UIPackConfirmation fills at
 * each set-up. The pack's art, arena name and card tiles stand above the Open and Buy buttons.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/packs/PackRules.h"
#include "game/cards/packs/PackSlotItem.h"
#include "game/cards/packs/UIPackConfirmation.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec PackConfirmationView(UIPackConfirmation& ui) {
  // Only the colour of an unaffordable price is set here; the normal one keeps its white default.
  ui.colorText = palette::kRed;
  const NodeSpec pack = Stack({
      Radiant(Picture().Into(ui.imgPack), 820),
      InfoButton().At(anchor::kBottomRight).OnClick(ui, &UIPackConfirmation::OnInfoClicked),
  });
  // Built once for the largest pack. ShowPackSlots hides the tiles that a smaller one leaves over.
  const NodeSpecs slots = Times(kPackSlots, [&](int) { return Embed(PackSlotTileView).Into(ui.lsGoSlots); });
  // The close button calls through BaseUI to the popup's own override, which also restores the
  // menu bar.
  return Popup(Caption().Into(ui.txtPack),
               Column({
                   NodeSpec(pack).FillWidth(),
                   SectionHeader(Caption().Into(ui.txtArena)),
                   Well({Row(slots).Gap(metrics::kSmallGap)}),
                   ButtonRow({
                       IconTextButton(Hue::Gold, Picture().Into(ui.imgIconPack), "Open")
                           .Child(CountBadge(Caption().Into(ui.txtNumber)))
                           .Named("Open")
                           .OnClick(ui, &UIPackConfirmation::OnOpenClicked)
                           .Into(ui.goOpen),
                       Pays(PriceButton("gem", Caption().Into(ui.txtGem)))
                           .Named("Buy")
                           .OnClick(ui, &UIPackConfirmation::OnBuyPackClicked),
                   }),
               }),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
