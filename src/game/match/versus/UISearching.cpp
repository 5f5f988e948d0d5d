/*
 * Fills in the rival while a short wait plays out on screen. OnSetUp shows the save's arena and
 * stage, starts Search and draws the rival's deck; Search picks a name after the wait and hands
 * over to MeetRival. Name and deck reach the versus screen through the save.
 */
#include "game/match/versus/UISearching.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/rules/Decks.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigStage.h"
#include "game/data/tables/ConfigTips.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/versus/UIVersus.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

constexpr int kSearchSeconds = 2;

}  // namespace

void UISearching::OnInit() {
  for (const TipData& tip : ConfigTips::Instance()->lsTips) {
    Node* line = PoolManager::Instance()->SpawnObject(goTip, PoolManager::Kind::UI, {}, {1, 0, 0, 0}, transContent);
    line->GetInChildren<Label>()->SetText(tip.content);
  }
}

void UISearching::OnSetUp(const UIParamRef&) {
  GameSave& save = CurrentSave();
  const StageData& stage = ConfigStage::Instance()->GetStageDataByArenaID(save.arenaID);
  imgArena->SetSprite(ConfigArena::Instance()->GetArenaDataById(save.arenaID).spriteArena);
  imgStage->SetSprite(stage.spriteStage);
  imgStage->GetNode()->Rect().SetAnchoredPosition(Vec2(stage.posStageUI));
  StartRoutine(Search());
  // Search waits two seconds before it calls MeetRival, so the deck is in the save by the time
  // ShowVersus reads it.
  save.lsDeckTeamB = ConfigCharacterData::Instance()->GetRandomCardTeamB();
}

Routine UISearching::Search() {
  txtSearching->SetText("Searching for an opponent");
  for (int second = 0; second < kSearchSeconds; ++second) {
    co_await Seconds(1);
    txtSearching->SetText(txtSearching->GetText() + ".");
  }

  // The name is taken from a random entry of the leaderboard list, after the text has gained its
  // two dots.
  CurrentSave().nameTeamB = Random::Shared().Pick(LeaderBoardList::Instance()->LeaderBoard).name;
  Hide();
  MeetRival();
}

void UISearching::OnCancelClicked() {
  LogPlayerEvent(AnalyticNameEvent::pvp_cancel_searching);
  Hide();
  EnableMenuBar(true);
  Manager()->ShowUI(UIIndex::UIMainMenu);
}

}  // namespace qv
