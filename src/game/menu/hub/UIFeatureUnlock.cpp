/*
 * Presents a newly unlocked tab or the arena, then sends its icon to the place where the feature
 * lives. OnSetUp dresses the screen and starts Present, which waits for the start-up screen to go
 * and schedules OnEndAnimation. That one fades the scenery and flies the icon to FlightTarget;
 * OnArrived then starts the matching tutorial and releases the screen. The copied uiParam decides
 * between arena and tab at each stage.
 */
#include "game/menu/hub/UIFeatureUnlock.h"

#include <array>

#include "engine/motion/Tween.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/LoadingScene.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/bar/TabMenuItem.h"
#include "game/menu/hub/UIMainMenu.h"
#include "game/progression/arena/ProgressionArena.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/TDAnalytic.h"
#include "game/services/sound/Sounds.h"
#include "game/tutorial/GameTutorialManager.h"

namespace qv {
namespace {

constexpr double kShowSeconds = 2.5;
// The shrink starts after 0.25 s and takes 0.5 s, so it ends together with the 0.75 s flight.
// Change the three values together.
constexpr float kFlightSeconds = 0.75f;
constexpr float kShrinkDelay = 0.25f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kLandedScale = 0.7f;
constexpr float kArenaFrameDegrees = 45;
constexpr double kLeagueRulesDelay = 0.5;

struct Feature {
  const char* icon;
  const char* name;
  const char* skin;
};

constexpr Feature kArena{"trophy", "Arena", "Arena"};
/// By `TabIndex`.
constexpr std::array kTabs{Feature{"icon_shop", "Shop", "Arena"}, Feature{"icon_songs", "Song Menu", "Songs"},
                           Feature{"icon_home", "Home", "Arena"}, Feature{"icon_cards", "Card", "Cards"},
                           Feature{"icon_league", "League", "Leagues"}};

void StartTabTutorial(int idGroup, TabIndex tab) {
  // Before the tutorial copies the tab, so that the copy has no lock either.
  UnlockTab(tab);
  GameTutorialManager::Instance()->ShowTutorialOn(idGroup, BarControl::Find()->GetTransformByTabIndex(tab));
}

void StartLeagueTutorial() {
  GameTutorialManager* tutorial = GameTutorialManager::Instance();
  // The hooks must be on the step before StartTabTutorial below sets the tutorial going. Without a
  // step, the tutorial is still started, but the event and the rules screen are left out.
  if (TutorialStep* step = tutorial->GetTutorialInGroup(TutorialId::kLeague, 0)) {
    const Action showRules{tutorial, [] { Screens()->ShowUI(UIIndex::UIHowToLeague); }};
    step->OnlyOnBegin({tutorial, [] { LogPlayerEvent(AnalyticNameEvent::league_tutorial); }});
    step->OnlyOnEnd({tutorial, [showRules] { CallAfter(kLeagueRulesDelay, showRules, TimeBase::Real); }});
  }
  StartTabTutorial(TutorialId::kLeague, TabIndex::BattleTab);
}

// Runs once the icon has landed on its tab. A pending song tutorial returns early, so a league
// tutorial that is also due is not started by the same landing. The league check goes by the save,
// not by the tab.
void OnTabUnlocked(TabIndex tab) {
  GameSave& save = CurrentSave();
  if (tab == TabIndex::SongTab && !IsTutorialDone(TutorialId::kSongTab)) {
    return StartTabTutorial(TutorialId::kSongTab, tab);
  }
  if (save.isUnlockLeague && !IsTutorialDone(TutorialId::kLeague)) StartLeagueTutorial();
  if (tab == TabIndex::CardTab) {
    // UIMainMenu::ShowCardUnlock announces the tab as long as this flag is set, so it is cleared
    // only here, after the landing. That method also put on the lock that the next line takes off.
    save.isShowCardFeature = false;
    BarControl::Find()->EnableLockTabMenu(tab, false);
    LogPlayerEvent(AnalyticNameEvent::card_unlock);
    TDAnalytic::TrackFtueStep("card_unlock");
  }
}

}  // namespace

void UIFeatureUnlock::OnSetUp(const UIParamRef& param) {
  // Kept as a copy, because the flight and the landing read it long after this call has returned.
  uiParam = *param.OrDefault<UIFeatureUnlockParam>();
  // The tab's number is the index into kTabs, so both orders must match. An index past the end
  // makes at() throw.
  const Feature& feature = uiParam.isUnlockArena ? kArena : kTabs.at(static_cast<size_t>(uiParam.tabIndex));
  imgIcon->SetSprite(feature.icon);
  imgIconShadow->SetSprite(feature.icon);
  txtFeature->SetText(feature.name);
  skeletonAnimation->SetSkin(feature.skin);
  if (uiParam.isUnlockArena) {
    imgFrame->GetNode()->SetLocalEuler({0, 0, kArenaFrameDegrees});
    LogPlayerEvent(AnalyticNameEvent::arena_list_unlock);
  } else if (uiParam.tabIndex == TabIndex::SongTab) {
    LogPlayerEvent(AnalyticNameEvent::song_unlock);
  }
  StartRoutine(Present());
}

Routine UIFeatureUnlock::Present() {
  // Under the start-up screen nobody would see it, so the show waits for that to go.
  if (LoadingScene::IsShowing()) {
    // Only the contents are hidden, not the screen's own node, whose routine has to go on to show
    // them again.
    goShow->SetActive(false);
    co_await LoadingScene::Gone();
    goShow->SetActive(true);
  }
  PlaySound(SoundIndex::PopupOpen);
  CallAfter(kShowSeconds, {this, &UIFeatureUnlock::OnEndAnimation}, TimeBase::Real);
}

void UIFeatureUnlock::OnEndAnimation() {
  txtFeature->SetActive(false);
  const Node* target = FlightTarget();
  // With nowhere to land, the screen closes at once. OnArrived is skipped, so no tutorial starts
  // and the card tab's flag stays set.
  if (!target) return Release();
  FadeOut(scenery, kShrinkSeconds);
  TweenScale(transFeatureUnlock, kLandedScale, kShrinkSeconds).SetDelay(kShrinkDelay);
  // Of the three effects only the flight has a completion callback, so its end decides when the
  // screen goes.
  TweenPosition(transFeatureUnlock, target->Position(), kFlightSeconds).OnComplete({this, &UIFeatureUnlock::OnArrived});
}

// The arena's icon sits in the hub and a tab's in the menu bar. Null means that the hub is not
// showing or that there is no bar.
Node* UIFeatureUnlock::FlightTarget() const {
  if (uiParam.isUnlockArena) {
    const UIMainMenu* hub = UIMainMenu::FindVisible();
    return hub ? hub->goArena->Get<ProgressionArena>()->transIconArena.Get() : nullptr;
  }
  const BarControl* bar = BarControl::Find();
  return bar ? bar->GetTransformByTabIndex(uiParam.tabIndex)->Child(TabMenuItem::kFlightTargetChild) : nullptr;
}

void UIFeatureUnlock::OnArrived() {
  if (uiParam.isUnlockArena) {
    GameTutorialManager::Instance()->ShowTutorialByID(TutorialId::kArena);
  } else {
    OnTabUnlocked(uiParam.tabIndex);
  }
  Release();
}

}  // namespace qv
