/*
 * Copies the options from the save to the controls and each change back to the save at once;
 * OnHide then saves it.
 */
#include "game/match/pause/PlayOptions.h"

#include "engine/ui/Slider.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/Observer.h"
#include "game/theme/Inputs.h"

namespace qv {
namespace {

// Changes the stored setting first, so the switch is drawn from its new value.
void Flip(bool& setting, Slider* slider) {
  setting = !setting;
  DoToggle(setting, slider);
}

}  // namespace

void PlayOptions::ShowOptions() {
  const GameSave& save = CurrentSave();
  // Filling in the value must not trigger OnUpdateSlider, which would write to the save and notify
  // the hit line.
  sliderPerfectBar->SetValueWithoutNotify(save.deltaPerfectBar);
  DoToggle(save.VibrateOn, sliderHaptic);
  DoToggle(save.MusicOn, sliderMusic);
  DoToggle(save.SoundOn, sliderSound);
}

void PlayOptions::OnHide() { GameSaveManager::Save(); }

void PlayOptions::SetHaptic() { Flip(CurrentSave().VibrateOn, sliderHaptic); }

void PlayOptions::SetSFX() { Flip(CurrentSave().SoundOn, sliderSound); }

void PlayOptions::SetBGM() { Flip(CurrentSave().MusicOn, sliderMusic); }

void PlayOptions::OnUpdateSlider() {
  CurrentSave().deltaPerfectBar = sliderPerfectBar->Value();
  Notify(ObserverNameEvent::UPDATE_POSITION_PERFECT_BAR, sliderPerfectBar->Value());
}

}  // namespace qv
