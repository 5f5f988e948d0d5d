/*
 * Fills the profile from the save and opens the popups for changing the name or avatar. Those
 * return by showing UIProfile again, and OnSetUp reads every value afresh. UPDATE_NEW_CARD keeps
 * the new-avatar badge in step with the save.
 */
#include "game/menu/profile/UIProfile.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/rules/Decks.h"
#include "game/data/save/GameSave.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/profile/AvatarSprite.h"
#include "game/menu/profile/ProfileRules.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void UIProfile::Awake() { Listen(this, ObserverNameEvent::UPDATE_NEW_CARD, &UIProfile::UpdateNewCard); }

void UIProfile::OnSetUp(const UIParamRef&) {
  PlaySound(SoundIndex::PopupOpen);
  const GameSave& save = CurrentSave();
  const int talent = GameUlti::GetTalentScore();
  txtBonus->SetText(TalentBonusText(talent));
  txtTalent->SetText(std::to_string(talent));
  txtTrophy->SetText(std::to_string(save.trophy));
  // This and txtLoseRate show plain counts; the percentage goes to txtWinPercentRate.
  txtWinRate->SetText(std::to_string(save.winCount));
  txtLoseRate->SetText(std::to_string(save.loseCount));
  txtName->SetText(save.name);
  txtWinPercentRate->SetText(WinRateText(save.winCount, save.loseCount));
  txtPerfectWinRate->SetText(std::to_string(save.perfectWinCount));
  imgAvatar->SetSprite(AvatarSprite(save.idAvatar));
}

void UIProfile::OnChangeNameClicked() {
  Screens()->ShowUI(UIIndex::UIChangeName);
  Hide();
}

void UIProfile::OnChangeAvatarClicked() {
  // Opening the picker counts as having seen the new avatars. The list is emptied before the
  // notice goes out, because UpdateNewCard reads it to decide whether the badge stays.
  CurrentSave().lsNewAvatars.clear();
  Notify(ObserverNameEvent::UPDATE_NEW_CARD);
  Screens()->ShowUI(UIIndex::UIAvatar);
  Hide();
}

void UIProfile::UpdateNewCard() { goNotify->SetActive(!CurrentSave().lsNewAvatars.empty()); }

}  // namespace qv
