// What a visit to the hub opens by itself, in order of precedence. Most wait for the visit's one popup to be free; the
// arena's unlock, the upgrade lesson and a new arena take it without asking.

#include "engine/core/Lists.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/CardLevels.h"
#include "game/cards/rules/Decks.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/MenuParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/hub/OnlineBonusWidget.h"
#include "game/menu/hub/UIMainMenu.h"
#include "game/progression/arena/ProgressionArena.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/TDAnalytic.h"
#include "game/services/cloud/CloudManager.h"
#include "game/services/notifications/NotificationController.h"
#include "game/tutorial/GameTutorialManager.h"

namespace qv {
namespace {

// Both counts are compared for equality, so these steps come up only on visits made at exactly
// that number of games.
constexpr int kPlaysForSongTab = 2;
constexpr int kPlaysForFirstBattle = 3;

// Shows only the announcement. The tab's tutorial follows from UIFeatureUnlock once the icon has
// landed.
void AnnounceTab(TabIndex tab) { Screens()->ShowUI(UIIndex::UIFeatureUnlock, UIFeatureUnlockParam{.tabIndex = tab}); }

void LogSoloLesson() {
  TDAnalytic::TrackFtueStep("solo_click");
  LogPlayerEvent(AnalyticNameEvent::tutorial_solo2);
}

// ShowArenaUnlock sets the hub's widget to zero progress, so the tutorial's copy is set up anew
// when its step begins. Without a copy nothing is done.
void CountTrophiesOnClone() {
  if (Node* widget = GameTutorialManager::Instance()->GetClone(TutorialId::kArena, 0)) {
    widget->Get<ProgressionArena>()->OnSetup();
  }
}

bool IsUpgradeLessonDue(const GameSave& save) {
  if (save.numberCardUnlock != kDeckSlots || !save.isShowTutorialUpgradeCard) return false;
  // The card can be missing from the collection, so it is tested below before it is dereferenced.
  // The lesson also needs enough copies for the next level, or the player could not carry it out.
  const auto card = OwnedCard(ConfigDefault::Instance()->CharacterIDTutorial);
  return !IsTutorialDone(TutorialId::kUpgradeCard) && card && NextLevelOf(*card).HasCopies();
}

bool CheckShowNewArena(const GameSave& save, const ArenaData& nextArena) {
  // Reaching the threshold exactly is enough: 200 trophies open an arena at 200. The id check
  // keeps an arena from being announced to a player who is already in it.
  return save.trophy >= nextArena.trophyUnlock && save.arenaID != nextArena.arenaID;
}

bool IsSeasonStartDue(const GameSave& save) {
  // The checks run from left to right, so InitQuest is called only once the remote config is ready
  // and the season's start is still to be shown.
  return CloudManager::Instance()->remoteConfigManager.isInit && save.showSeasonalStart &&
         CountdownManager::Instance()->InitQuest() != 0 && save.countStartNewFeature > 0 &&
         save.isShowTutorialNewSeasonal;
}

}  // namespace

// The flag is cleared only if isDue holds, so a step that is not due leaves the popup to the next
// one. The first due caller gets true and later ones false. The condition itself is worked out by
// the caller even when the popup is gone.
bool UIMainMenu::TakePopUp(bool isDue) { return isDue && std::exchange(isShowUIPopUp, false); }

void UIMainMenu::ShowFirstSteps() {
  const GameSave& save = CurrentSave();
  GameTutorialManager* tutorial = GameTutorialManager::Instance();
  if (TakePopUp(!IsTutorialDone(TutorialId::kSolo))) {
    if (TutorialStep* step = tutorial->GetTutorialInGroup(TutorialId::kSolo, 0)) {
      // The hook is set before the tutorial starts, so that it is there when the first step
      // begins.
      step->OnlyOnBegin({tutorial, LogSoloLesson});
    }
    tutorial->ShowTutorialOn(TutorialId::kSolo, goBtnSolo);
  }
  if (TakePopUp(save.countPlayGame == kPlaysForSongTab && !IsTutorialDone(TutorialId::kSongTab))) {
    AnnounceTab(TabIndex::SongTab);
  }
  if (TakePopUp(save.countPlayGame == kPlaysForFirstBattle && save.numberCardUnlock == 1 &&
                !IsTutorialDone(TutorialId::kFirstBattle))) {
    tutorial->ShowTutorialOn(TutorialId::kFirstBattle, transBtnStart);
  }
}

void UIMainMenu::ShowArenaUnlock(const ArenaData& nextArena) {
  const GameSave& save = CurrentSave();
  // Old users qualify at any number of open slots, others only at the exact number after the first
  // pack. A finished tutorial rules out both.
  if ((save.numberCardUnlock != kSlotsAfterFirstPack && !save.isOldUser) || IsTutorialDone(TutorialId::kArena)) return;
  isShowUIPopUp = false;
  // Starts the bar at zero, so that the trophies can be counted up during the tutorial.
  goArena->Get<ProgressionArena>()->ShowProgress(0, nextArena.trophyUnlock);
  Screens()->ShowUI(UIIndex::UIFeatureUnlock, UIFeatureUnlockParam{.isUnlockArena = true});

  GameTutorialManager* tutorial = GameTutorialManager::Instance();
  TutorialStep* step = tutorial->GetTutorialInGroup(TutorialId::kArena, 0);
  if (!step) return;
  // The step is only prepared here. UIFeatureUnlock starts the tutorial when the arena's icon
  // lands, and by then the target and both hooks must be in place.
  step->transTargetTutorial = goArena;
  step->OnlyOnBegin({tutorial, CountTrophiesOnClone});
  step->OnlyOnEnd({this, [this] {
                     LogPlayerEvent(AnalyticNameEvent::tutorial_arena_open);
                     OnArenaClicked();
                   }});
}

void UIMainMenu::ShowCardUnlock() {
  const GameSave& save = CurrentSave();
  if (TakePopUp(save.isShowCardFeature && save.numberCardUnlock >= Count(DeckCards(save.idDeck)))) {
    AnnounceTab(TabIndex::CardTab);
    // Locks the tab for the length of the announcement; OnTabUnlocked opens it when the icon
    // lands.
    BarControl::Find()->EnableLockTabMenu(TabIndex::CardTab, true);
  }
  // A full deck opens the tab without an announcement. The popup check keeps this from undoing the
  // lock just set above.
  if (save.numberCardUnlock >= kDeckSlots && isShowUIPopUp) UnlockTab(TabIndex::CardTab);
}

void UIMainMenu::ShowMilestones(const ArenaData& nextArena) {
  const GameSave& save = CurrentSave();
  if (IsUpgradeLessonDue(save)) {
    isShowUIPopUp = false;
    // The lesson leads through this tab, and would be stuck on a locked one.
    UnlockTab(TabIndex::CardTab);
    Node* cardTab = BarControl::Find()->GetTransformByTabIndex(TabIndex::CardTab);
    GameTutorialManager::Instance()->ShowTutorialOn(TutorialId::kUpgradeCard, cardTab);
  }
  if (CheckShowNewArena(save, nextArena)) {
    // Marks the popup as taken, which keeps the league's announcement below and the promotions for
    // a later visit.
    isShowUIPopUp = false;
    Screens()->ShowUI(UIIndex::UINewArena, UINewArenaParam{.idArena = nextArena.arenaID, .isIngame = false});
  }
  if (TakePopUp(save.isUnlockLeague && !IsTutorialDone(TutorialId::kLeague))) AnnounceTab(TabIndex::BattleTab);
}

void UIMainMenu::ShowPromotions() {
  GameSave& save = CurrentSave();
  if (TakePopUp(IsSeasonStartDue(save))) {
    Screens()->ShowUI(UIIndex::UISeasonalStart);
    NotificationController::Instance()->ForceUpdateNotification();
  }
  if (TakePopUp(save.ShowUIRating)) {
    Screens()->ShowUI(UIIndex::UIRating);
    // Cleared on opening, so the rating is asked for once each time the flag is set.
    save.ShowUIRating = false;
  }
  // The count is the same one that shows the left column's first feature, at zero or more.
  if (TakePopUp(save.isShowDailyReward && save.countStartNewFeature >= 0)) {
    NotificationController::Instance()->ForceUpdateNotification();
    OnDailyRewardClicked();
    save.isShowDailyReward = false;
    // Written out at once, so that the cleared flag does not depend on a later save.
    GameSaveManager::Save();
  }
}

void UIMainMenu::ShowOnlineBonusIfDue() {
  GameSave& save = CurrentSave();
  // The flag is only read, not taken, as this is the last popup step of OnSetUp. The claim mark
  // must already be on, so a countdown that ends later in the visit does not open the screen from
  // here.
  if (isShowUIPopUp && onlineBonus->IsClaimable() && save.countStartNewFeature > 1 && save.isShowOnlineBonus) {
    save.isShowOnlineBonus = false;
    OpenOnlineBonus(false);
  }
}

}  // namespace qv
