/*
 * Runs the popup that changes the player's name. Every edit refreshes the counter and the Confirm
 * button, and confirming writes the name to the save before the menu bar is refreshed.
 */
#include "game/menu/profile/UIChangeName.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/profile/ProfileRules.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void UIChangeName::OnSetUp(const UIParamRef&) {
  LogPlayerEvent(AnalyticNameEvent::profile_name);
  PlaySound(SoundIndex::Click);
  inpName->SetTextWithoutNotify(CurrentSave().name);
  // Called by hand, because setting the text without notifying leaves the counter and button
  // stale.
  OnInputFieldChanged();
}

void UIChangeName::OnInputFieldChanged() {
  // Counts characters, not bytes: "Zoé" shows as 3, though é still keeps Confirm disabled.
  txtCountChar->SetText(fmt::format("{}/{}", DecodeUtf8(inpName->GetText()).size(), inpName->characterLimit));
  btnConfirm->interactable = IsValidPlayerName(inpName->GetText());
}

void UIChangeName::OnConfirmedClicked() {
  LogPlayerEvent(AnalyticNameEvent::profile_name_change);
  CurrentSave().name = inpName->GetText();
  GameSaveManager::Save();
  RefreshMenuBar();
  OnCloseClick();
}

void UIChangeName::OnCloseClick() {
  Screens()->ShowUI(UIIndex::UIProfile);
  Hide();
}

}  // namespace qv
