/*
 * Drives the League tab on top of LeagueTableScreen. Each opening shows the rung, turns the top
 * bar off and then either shows the player at once or climbs from the stored place. Scrolling the
 * table decides whether the pinned line is visible.
 */
#include "game/progression/league/UILeague.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/progression/league/LeagueUserItem.h"
#include "game/services/analytics/Analytics.h"

namespace qv {

void UILeague::OnInit() {
  scroller->Scroll().onValueChanged.AddListener({this, [this](float) { OnPlayerShown(); }});
}

void UILeague::OnSetUp(const UIParamRef& /*param*/) {
  // Leaving the tab may have cut a climb short.
  canvasGroup->interactable = true;
  ShowRung();
  if (BarControl* bar = BarControl::Find()) bar->EnableTopbar(false);
  // With the popup switched on, the climb belongs to UILeaguePopup, so the tab goes straight to
  // the player's place.
  if (RemoteConfigManager::configLeagueData.ShowLeaguePopup) {
    ShowPlayer();
  } else {
    ClimbFromStoredPlace();
  }
  LogPlayerEvent(AnalyticNameEvent::league_open);
}

Routine UILeague::RankUpRoutine(int fromRank, int toRank) {
  // Touches are held off until Climb ends. A routine stopped midway never reaches the last line,
  // which is why OnSetUp turns them on again.
  canvasGroup->interactable = false;
  co_await Climb(fromRank, toRank);
  canvasGroup->interactable = true;
}

void UILeague::OnPlayerShown() { mainUser->GetNode()->SetActive(!IsPlayerInView()); }

void UILeague::OnInfoClicked() { Manager()->ShowUI(UIIndex::UIHowToLeague); }

void UILeague::OnLeagueClicked() { Manager()->ShowUI(UIIndex::UILeagueMedal); }

}  // namespace qv
