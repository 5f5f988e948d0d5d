/*
 * Lists a pack's slots as rows, built once for the largest pack and filled or hidden at each
 * set-up.
 */
#include "game/cards/packs/UIPackInformation.h"

#include "game/cards/packs/PackRules.h"
#include "game/cards/packs/PackSlotItem.h"
#include "game/framework/screens/CardParams.h"
#include "game/theme/Kit.h"

namespace qv {

void UIPackInformation::OnSetUp(const UIParamRef& param) {
  // Only the id is taken from the parameter; the contents come from the player's current arena.
  // The prefix makes 10 copies read "x10".
  ShowPackSlots(ArenaPack(param.OrDefault<UIPackConfirmationParam>()->idPack), lsSlotCards, "x");
}

NodeSpec PackInformationView(UIPackInformation& ui) {
  return Popup("Pack Contents",
               Column({
                   List(Times(kPackSlots, [&](int) { return Embed(PackSlotRowView).Into(ui.lsSlotCards); })),
                   Hint("Cards are drawn from all the arenas you have reached. The same card can come twice."),
               }),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick), Hue::Purple);
}

}  // namespace qv
