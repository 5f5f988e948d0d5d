/*
 * Shows and settles the result of a solo match. `OnSetUp` fills the page from the match's
 * parameters and calls `Settle`, which changes the save, works out and grants the coins, and
 * reports the match. The set-up then writes the save once for all of it. The parameters stay in
 * `uiResultParam`, because the way out still needs to know whether the player quit.
 */
#include "game/match/results/UIPVEResult.h"

#include <utility>

#include "engine/ui/Label.h"
#include "game/data/chart/SongItem.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/MatchParams.h"
#include "game/match/conductor/GameController.h"
#include "game/match/conductor/Outcome.h"
#include "game/match/results/ResultOffers.h"
#include "game/match/results/ResultRules.h"
#include "game/match/results/ResultTeamItem.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"
#include "game/shop/tickets/AdTicketOfferItem.h"

namespace qv {
namespace {

constexpr float kScoreDelay = 1;

}  // namespace

void UIPVEResult::OnSetUp(const UIParamRef& param) {
  uiResultParam = param.OrDefault<UIResultParam>();
  const UIResultParam& result = *uiResultParam;
  Open();
  ClearMatch();
  // Only the rank decides between the won and the lost scene here; quitting is not looked at.
  ShowScene(SoloEnding(result.indexRank) != Ending::Lose);
  txtPraise->SetText(Praise(result.indexRank));
  resultTeam->OnSetup(ResultTeamData::OfPlayer(result.score, result.indexRank, result.lsCombos));
  RollScore(resultTeam->txtScoreTeam, result.score, kScoreDelay);
  shopAdTicketItem->SetActive(IsDeckOpen());
  Settle();
  // Has to come after `Settle`, which sets `valueCoin`. A match that earned nothing has nothing to
  // double.
  goBtnX2Coin->SetActive(valueCoin > 0);
  GameSaveManager::Save();
}

void UIPVEResult::Settle() {
  using Name = AnalyticNameParameter;
  const UIResultParam& result = *uiResultParam;
  GameSave& save = CurrentSave();
  ++save.tutorialStep;
  CountTowardFutureCardOffer();
  // Reads the flag and clears it in one go: a tried song skips the missions this once, and the
  // next result reports them again.
  if (!std::exchange(save.isTrySong, false)) ReportMissions();

  const int coinNotes = GameController::Instance()->coinInGame;
  valueCoin = MatchCoins(/*isBattle=*/false, coinNotes, result.stage);
  // Looks at the coins from the notes alone, not at `valueCoin`, for which the stage counts too.
  save.showFlyCoinGameplay = coinNotes > 0;
  GrantCoins();
  RecordScore(result.score, result.indexRank, result.indexRank);
  ++save.countPlayGame;
  LogPlayerEvent(AnalyticNameEvent::pve_result, {{Name::stage, result.stage},
                                                 {Name::song_id, Song().songID},
                                                 {Name::talent, GameUlti::GetTalentScore()},
                                                 {Name::score, result.score},
                                                 {Name::result_details, NoteCounts::Of(result.lsCombos).Details()}});
  PromptDoubleCoins();
  SaveAchievement(result.indexRank, result.score);
  CountTowardNewFeatures();
  TrackResult("pve", result.forceQuitGame ? "quit" : "success", result.indexRank, result.score);
}

void UIPVEResult::ReportMissions() const {
  CurrentSave().AddNewSongAchievementSaveData(Song().songID);
  // The song is noted after a broken-off match too, but its missions need a stage that counts as
  // played through.
  if (IsPlayedThrough(uiResultParam->stage)) ReportSongMissions(Song().songID, NoteCounts::Of(uiResultParam->lsCombos));
}

void UIPVEResult::PlaySFXSongStatus() { PlaySound(SoundIndex::SongStatus); }

void UIPVEResult::X2RewardClicked() { DoubleCoins(AdSource::kSoloResult); }

void UIPVEResult::OnContinueClicked() {
  // When this refuses, neither the count nor the departure below happens.
  if (!BeginLeaving()) return;
  // A match that was quit does not count as a started song.
  if (!uiResultParam->forceQuitGame) ++CurrentSave().countSongStartGame;
  Depart(uiResultParam->forceQuitGame);
}

}  // namespace qv
