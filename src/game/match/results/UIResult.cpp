/*
 * Shows and settles the tutorial's solo results, with no offers of rewarded ads. `OnSetUp` fills
 * the page, then `Settle` records the score, grants the coins, counts the match and reports it,
 * and the save is written last. The count of matches played drives the rest: it picks the tutorial
 * step to report, fills the song bag after the first match and decides on the way out whether an
 * interstitial may show.
 */
#include "game/match/results/UIResult.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/chart/SongItem.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/MatchParams.h"
#include "game/match/conductor/GameController.h"
#include "game/match/results/ResultRules.h"
#include "game/match/results/ResultTeamItem.h"
#include "game/match/results/WayOut.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/TDAnalytic.h"
#include "game/services/sound/Sounds.h"
#include "game/songs/rules/SongLists.h"

namespace qv {
namespace {

using Name = AnalyticNameParameter;

// Both settings are lists of song ids parted by commas. The start songs go in first, then those
// available in the player's current arena.
void FillBattleSongBag() {
  GameUlti::AddSongData(Split(RemoteConfigManager::configStartSong, ','));
  GameUlti::AddSongData(Split(RemoteConfigManager::GetAllAvailableSong(CurrentSave().arenaID), ','));
}

}  // namespace

void UIResult::OnSetUp(const UIParamRef& param) {
  uiResultParam = param.OrDefault<UIResultParam>();
  const UIResultParam& result = *uiResultParam;
  ClearMatch();
  PlaySound(SoundIndex::SongStatus);
  // A tutorial match ends well unless it was quit; the rank has no say in this.
  ShowScene(!result.forceQuitGame);
  txtPraise->SetText(Praise(result.indexRank));
  ShowCounts(lsTxtCombos, result.lsCombos);
  RollScore(txtScore, result.score, 0);
  imgRank->SetSprite(MedalSprite(result.indexRank));
  Settle();
  GameSaveManager::Save();
}

void UIResult::Settle() {
  const UIResultParam& result = *uiResultParam;
  const GameController& match = *GameController::Instance();
  GameSave& save = CurrentSave();
  if (Song().songID <= kLastListedSongId) AddRecentSong(Song().songID);
  // Counted as a win whatever the rank, and even after quitting.
  RecordSkill(match.performanceTracker.GetResult(), /*isWin=*/true);
  LogPlayerEvent(AnalyticNameEvent::pve_result, {{Name::stage, result.stage},
                                                 {Name::song_id, Song().songID},
                                                 {Name::score, result.score},
                                                 {Name::result_details, NoteCounts::Of(result.lsCombos).Details()}});
  // The other result screens pass the rank itself as the first medal. Here it is one lower, so a
  // rank of 3 goes with a first medal of 2.
  RecordScore(result.score, result.indexRank, /*firstMedal=*/result.indexRank - 1);

  valueCoin = MatchCoins(/*isBattle=*/false, match.coinInGame, result.stage);
  GrantCoins();
  save.showFlyCoinGameplay = valueCoin > 0;
  // Has to come before the two steps below, which take 1 for the first match; counting later would
  // shift each reported step by one.
  ++save.countPlayGame;
  ReportFirstSteps();
  if (save.countPlayGame == 1) FillBattleSongBag();
  TrackResult("ftue_pve", result.forceQuitGame ? "quit" : "success", result.indexRank, result.score);
  SaveAchievement(result.indexRank, result.score);
}

// Reports the first three matches, each under its own step name, and nothing from the fourth on.
// The third has no analytics event of its own, only the funnel step.
void UIResult::ReportFirstSteps() const {
  const GameSave& save = CurrentSave();
  switch (save.countPlayGame) {
    case 1:
      LogPlainEvent(AnalyticNameEvent::tutorial_result_solo1,
                    {{Name::song_id, Song().songID},
                     {Name::score, uiResultParam->score},
                     {Name::result_details, NoteCounts::Of(uiResultParam->lsCombos).Details()},
                     {Name::playtime, save.playTime}});
      return TDAnalytic::TrackFtueStep("tutorial_result_solo1");
    case 2:
      LogPlayerEvent(AnalyticNameEvent::tutorial_solo2_result);
      return TDAnalytic::TrackFtueStep("tutorial_result_solo2");
    case 3:
      return TDAnalytic::TrackFtueStep("tutorial_result_solo3");
    default:
      return;
  }
}

void UIResult::OnTapToContinue() {
  // Only the number of matches played is asked here. The fuller test in `IsInterstitialDue` also
  // weighs watched ads, bought tickets and an early quit, and is left to the screens with offers.
  if (BeginLeaving()) Leave(IsPastFirstPlays());
}

}  // namespace qv
