/*
 * Lays out the name popup and ties each edit of the field to OnInputFieldChanged, which keeps the
 * counter and Confirm up to date. The hint is plain text that repeats the rules of
 * IsValidPlayerName, so a change to either must be made in both.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/menu/profile/ProfileRules.h"
#include "game/menu/profile/UIChangeName.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec ChangeNameView(UIChangeName& ui) {
  // The limit is kMaxNameLength, the same one the name check uses, and the counter shows it after
  // the slash.
  const NodeSpec field = InputField("Your stage name")
                             .Child(Subtitle().Into(ui.txtCountChar))
                             .With<TextField>([](TextField& input) { input.characterLimit = kMaxNameLength; })
                             .On(&TextField::onValueChanged, ui, &UIChangeName::OnInputFieldChanged)
                             .Into(ui.inpName)
                             .Named("Name");
  return Popup("Stage Name",
               Column({
                   Stack({Glow(420, palette::kPink.WithAlpha(0.6f)), Icon("icon_vocal", 200)}),
                   Body("What will the crowd be chanting?"),
                   field,
                   Hint("2 to 16 letters, digits, spaces or @ _ - . ? !"),
                   MainButton("Confirm").Into(ui.btnConfirm).OnClick(ui, &UIChangeName::OnConfirmedClicked),
               }),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
