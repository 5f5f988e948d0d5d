/*
 * Runs the popup that announces a season. Setting it up fills in the title, time and cover and
 * starts a routine that unlocks the quests, then brings in the start button under the tutorial.
 * Closing it makes sure that there are quests and goes on to the quest screen.
 */
#include "game/progression/quests/UISeasonalStart.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/progression/quests/QuestRules.h"
#include "game/progression/quests/SeasonLooks.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialHandler.h"

namespace qv {
namespace {

constexpr double kArrivalSeconds = 0.5;
constexpr double kOverlaySeconds = 0.1;

// Runs both when the tutorial step begins and when the popup closes; once there are daily quests,
// a further call changes nothing. The daily list alone is tested, but both kinds are made.
void MakeMissingQuests() {
  GameSave& save = CurrentSave();
  if (!save.lsDailyQuestSaveDatas.empty()) return;
  Log::Info("ko co daily quest event");
  save.SetDailyQuest();
  save.SetSeasonalQuest();
}

}  // namespace

void UISeasonalStart::OnSetUp(const UIParamRef&) {
  EnableMenuBar(false);
  PlaySound(SoundIndex::PopupOpen);
  const double timeLeft = CountdownManager::Instance()->InitQuest();
  const auto& season = RemoteConfigManager::seasonalEventData;
  // The event data may be empty and the time left zero, and each then leaves its text blank.
  txtTitle->SetText(season ? season->title : "");
  txtCountdown->SetText(timeLeft != 0 ? SeasonLengthText(timeLeft) : "");
  imgCover->SetSprite(kSeasonLooks[KnownSeasonType(CountdownManager::Instance()->indexTypeQuest)].cover);
  if (!CurrentSave().upgradeOldDataSeasonal) CurrentSave().ClearAllSeasonalQuest();
  StartRoutine(DelayShowTutorial());
}

Routine UISeasonalStart::DelayShowTutorial() {
  CurrentSave().unlockSeasonal = true;
  transBtnStart->SetActive(false);
  co_await Seconds(kArrivalSeconds);

  GameTutorialManager* tutorial = GameTutorialManager::Instance();
  // The callbacks are set before ShowTutorialOn below, so that they are in place when the step
  // begins.
  if (TutorialStep* step = tutorial->GetTutorialInGroup(TutorialId::kSeason, 0)) {
    step->OnlyOnBegin({tutorial, MakeMissingQuests});
    step->OnlyOnEnd({tutorial, [] { LogPlayerEvent(AnalyticNameEvent::tutorial_quest_start); }});
  }
  // The button has to be visible again before it is handed to the tutorial.
  transBtnStart->SetActive(true);
  tutorial->ShowTutorialOn(TutorialId::kSeason, transBtnStart);
  co_await Seconds(kOverlaySeconds);

  // The overlay presents a copy of the button; without the overlay, this one is the only way on.
  const TutorialHandler* overlay = tutorial->GetTutorialHandler(TutorialOverlayName(TutorialId::kSeason, 0));
  // With no overlay, or one that is not showing after the short wait, the button stays; otherwise
  // it gives way to the copy.
  transBtnStart->SetActive(!overlay || !overlay->isShowing);
}

void UISeasonalStart::OnCloseClick() {
  CurrentSave().showSeasonalStart = false;
  // Done before the quest screen opens, as that fills its lists from the save.
  MakeMissingQuests();
  Manager()->ShowUI(UIIndex::UIQuest, UIQuestParam{.questTab = QuestTab::Quest});
  Hide();
}

}  // namespace qv
