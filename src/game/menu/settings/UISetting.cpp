/*
 * Runs the settings popup on the current save. Opening it copies the stored switches into the
 * sliders, and each switch handler changes the save first and then the slider, so the save stays
 * the source of what is shown. The other handlers open screens, web pages or the consent form, or
 * copy the player's id.
 */
#include "game/menu/settings/UISetting.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/screens/MatchParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/settings/WebSite.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/sound/Sounds.h"
#include "game/theme/Inputs.h"
#include "platform/Platform.h"
#include "platform/desktop/Desktop.h"

namespace qv {
namespace {

// `setting` has to refer to a field of the current save, since Save takes no argument and would
// not store a change made to a copy.
void Flip(bool& setting, Slider* slider) {
  setting = !setting;
  GameSaveManager::Save();
  DoToggle(setting, slider);
}

}  // namespace

// Turns the menu bar off for as long as the popup is open; OnCloseClick is the counterpart that
// turns it on again.
void UISetting::OnSetUp(const UIParamRef&) {
  PlaySound(SoundIndex::PopupOpen);
  const GameSave& save = CurrentSave();
  DoToggle(save.VibrateOn, sliderHaptic);
  DoToggle(save.MusicOn, sliderMusic);
  DoToggle(save.SoundOn, sliderSound);
  uuidTxt->SetText("UID: " + save.uuID);
  EnableMenuBar(false);
}

void UISetting::OnCloseClick() {
  EnableMenuBar(true);
  Hide();
}

void UISetting::SetHaptic() { Flip(CurrentSave().VibrateOn, sliderHaptic); }

void UISetting::SetSFX() { Flip(CurrentSave().SoundOn, sliderSound); }

// The branch reads the flag after Flip has changed it: with music on, a tap makes it false and the
// track is paused.
void UISetting::SetBGM() {
  Flip(CurrentSave().MusicOn, sliderMusic);
  if (CurrentSave().MusicOn) {
    SoundManager::Instance()->ResumeSoundBGM();
  } else {
    SoundManager::Instance()->PauseSoundBGM();
  }
}

void UISetting::OnGameSettingClicked() {
  Screens()->ShowUI(UIIndex::UISettingIngame, UISettingIngameParam{.isIngame = false});
}

void UISetting::OnShopClicked() { Screens()->ShowUI(UIIndex::UIShop); }

void UISetting::OnPolicyClicked() { OpenPage(PrivacyPolicyUrl()); }

void UISetting::OnTermOfUseClicked() { OpenPage(TermsUrl()); }

void UISetting::ShowConsentClicked() { AdsManager::Instance()->ShowPrivacyOptionsForm(); }

void UISetting::OnCopyUUIDClicked() { Platform::Get().GetDesktop().CopyText(CurrentSave().uuID); }

}  // namespace qv
