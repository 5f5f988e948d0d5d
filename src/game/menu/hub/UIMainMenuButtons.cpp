/*
 * Holds the hub's reactions to taps: most open a screen, some log an event first, and a few leave
 * the hub or start a match. Some are shared with the automatic popups, which call
 * OnDailyRewardClicked and OpenOnlineBonus directly, and the arena tutorial ends by calling
 * OnArenaClicked. A change to these therefore affects more than the button.
 */
#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "game/data/GameManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/versus/UIVersus.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/hub/UIMainMenu.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/sound/Sounds.h"
#include "platform/Platform.h"
#include "platform/desktop/Desktop.h"

namespace qv {
namespace {

constexpr float kHoverSeconds = 0.2f;
// Horizontal positions of the highlight, one for each song filter.
constexpr float kAllSongsX = -400;
constexpr float kRecommendedX = 0;
constexpr float kRecentSongsX = 350;

}  // namespace

void UIMainMenu::OnSoloModeClicked() {
  LogPlayerEvent(AnalyticNameEvent::solo_click);
  Screens()->ShowUI(UIIndex::UITutorialSongPick);
  OnCloseClick();
}

void UIMainMenu::OnStartPVPClicked() {
  GameSave& save = CurrentSave();
  save.isPVP = true;
  // Both counters go up before the event is logged and before a rival is met, so they count
  // matches started, not matches finished.
  ++save.totalMatchCount;
  ++save.pvpNumber;
  LogPlayerEvent(AnalyticNameEvent::pvp_start, {{AnalyticNameParameter::talent, GameUlti::GetTalentScore()}});
  // The hub's music and its song item are let go before the start sound plays and the match takes
  // over.
  SoundManager::Instance()->StopSoundBGM();
  SoundManager::Instance()->RemoveBGM();
  GameManager::Instance()->gameUlti->RemoveSongItem();
  PlaySound(SoundIndex::TapToStart);
  // Everything on show is hidden before MeetRival runs, so that the hiding cannot touch what the
  // meeting brings up.
  Screens()->HideAllUI();
  MeetRival();
  EnableMenuBar(false);
}

void UIMainMenu::OnArenaClicked() {
  // The bar and the hub go first, leaving the arena list on its own.
  EnableMenuBar(false);
  Hide();
  Screens()->ShowUI(UIIndex::UIArenaList);
}

void UIMainMenu::OnTalentInfoClicked() { Screens()->ShowUI(UIIndex::UITalentInfo); }

void UIMainMenu::OnQuestClicked() { Screens()->ShowUI(UIIndex::UIQuest); }

void UIMainMenu::OnDailyRewardClicked() {
  LogPlayerEvent(AnalyticNameEvent::daily_open, {{AnalyticNameParameter::trigger, 1}});
  Screens()->ShowUI(UIIndex::UIDailyReward);
}

void UIMainMenu::OnOnlineBonusClicked() { OpenOnlineBonus(true); }

void UIMainMenu::OpenOnlineBonus(bool isTapped) {
  // Both parts are the raw positions in the save, counted from zero: the first step of the third
  // day gives "2:0".
  const std::string slot = fmt::format("{}:{}", CurrentSave().curDayOnlineBonus, CurrentSave().curIndexOnlineBonus);
  LogPlayerEvent(AnalyticNameEvent::onlinebonus_open,
                 {{AnalyticNameParameter::trigger, isTapped ? 1 : 0}, {AnalyticNameParameter::slot, slot}});
  Screens()->ShowUI(UIIndex::UIOnlineBonus);
}

void UIMainMenu::OnSettingClicked() { Screens()->ShowUI(UIIndex::UISetting); }

void UIMainMenu::OnSubscriptionClicked() { Screens()->ShowUI(UIIndex::UISubscription); }

void UIMainMenu::OnRemoveAdsClicked() { Screens()->ShowUI(UIIndex::UIRemoveAds); }

// Passes on the held state, true or false, to the observers; the hub itself does not turn the
// leader.
void UIMainMenu::OnCharacterClicked(bool isHeld) { Notify(ObserverNameEvent::ROTATION_ON, isHeld); }

// Takes the id from the label, which ShowFeatures filled from the save.
void UIMainMenu::CopyUUID() { Platform::Get().GetDesktop().CopyText(uuidTxt->GetText()); }

void UIMainMenu::OnAllSongClicked() { PlayAnimationTabClick(kAllSongsX); }

void UIMainMenu::OnRecentSongClicked() { PlayAnimationTabClick(kRecentSongsX); }

void UIMainMenu::OnRecommendedClicked() { PlayAnimationTabClick(kRecommendedX); }

void UIMainMenu::PlayAnimationTabClick(float x) {
  // Moves sideways only, keeping the current height. Without a highlight node nothing happens.
  if (rectHover) TweenAnchoredPosition(rectHover, {x, rectHover->Rect().AnchoredPosition().y}, kHoverSeconds);
}

}  // namespace qv
