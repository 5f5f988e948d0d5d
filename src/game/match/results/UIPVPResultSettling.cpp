/*
 * Applies a battle's result to the save and reports it. `Settle` sets the order: trophies first,
 * since the achievement and the log need the change, then the counters, the outcome, the league
 * points and the coins. It relies on `isWin` being set and leaves `trophyLose` and `valueCoin` for
 * the rewards page. Writing the save is left to the caller.
 */
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/data/chart/SongItem.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/MatchParams.h"
#include "game/match/conductor/Counting.h"
#include "game/match/conductor/GameController.h"
#include "game/match/results/ResultOffers.h"
#include "game/match/results/ResultRules.h"
#include "game/match/results/UIPVPResult.h"
#include "game/match/results/WayOut.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialGroup.h"

// What a battle's result does to the save, and reports.

namespace qv {
namespace {

constexpr int kTutorialStepAfterBattle = 4;

}  // namespace

void UIPVPResult::Settle() {
  const UIPVPResultParam& result = *uiResultParam;
  const GameController& match = *GameController::Instance();
  // Drops the fraction, so 1234.9 is recorded as 1234. `LogResult` goes back to the full values.
  const int score = static_cast<int>(result.scoreTeamA);
  GameSave& save = CurrentSave();
  // Has to be asked before the count goes up below, or no match would be seen as the first.
  if (save.countPlayGame == 0) save.SetFirstDayLogin();
  TrackEarlyBattle("end");
  RecordSkill(match.performanceTracker.GetResult(), isWin);

  const int trophies = SettleTrophies();
  SaveAchievement(result.indexRank, score, isWin, trophies);
  // The rewards page and `NextAfterBattle` expect this battle to be counted and take 1 for the
  // first match.
  ++save.countPlayGame;
  ++save.totalMatchCount;
  LogResult(trophies);

  CountTowardFutureCardOffer();
  // Set to a fixed step, whereas a solo result moves on by one.
  save.tutorialStep = kTutorialStepAfterBattle;
  SettleOutcome();
  RecordScore(score, result.indexRank, result.indexRank);
  SettleLeaguePoints();
  CountTowardNewFeatures();
  // Goes into the save with the set-up, before the player reaches the screen that opens the pack.
  if (isWin && AreTutorialPacksLeft()) save.isForceShowOpenPack = true;

  // Only worked out here; the coins are granted when the player turns the page.
  valueCoin = MatchCoins(/*isBattle=*/true, match.coinInGame, result.stage);
  const char* outcome = isWin ? "win" : "lose";
  // A quit battle is also a lost one, but it is reported as "quit".
  TrackResult(save.pvpNumber == 0 ? "ftue_pvp" : "pvp", result.forceQuitGame ? "quit" : outcome, result.indexRank,
              score);
}

int UIPVPResult::SettleTrophies() {
  GameSave& save = CurrentSave();
  const ArenaData& arena = ConfigArena::Instance()->GetArenaDataById(save.arenaID);
  const int change = isWin ? arena.TrophyWin() : arena.TroyphyLose();
  txtTrophy->SetText(std::to_string(change));
  if (isWin) {
    // Won trophies go into the save at once.
    save.trophy += change;
    return change;
  }
  // A loss is only noted, and the save stays as it is until `BackToHome`. The refund label turns
  // the sign round: -12 reads "+12".
  trophyLose = change;
  txtTrophyRefund->SetText("+" + std::to_string(-change));
  // Only a defeat with a full deck asks for the upgrade tutorial, and only until that is done.
  if (save.numberCardUnlock == kDeckSlots && !IsTutorialDone(TutorialId::kUpgradeCard)) {
    save.isShowTutorialUpgradeCard = true;
  }
  return change;
}

void UIPVPResult::SettleOutcome() {
  GameSave& save = CurrentSave();
  const int idSong = Song().songID;
  if (idSong <= kLastListedSongId) save.AddNewSongAchievementSaveData(idSong);
  if (isWin) {
    CompleteSongMission(idSong, SongMission::WinBattle);
    ++save.winCount;
    PromptDoubleCoins();
  } else {
    ++save.loseCount;
    CountTowardMegaSale();
  }
  // Wins and losses are counted for a broken-off battle too, but the note missions and the
  // flawless wins below need one that was played through.
  if (!IsPlayedThrough(uiResultParam->stage)) return;
  const NoteCounts counts = NoteCounts::Of(uiResultParam->lsValueComboTeamA);
  ReportSongMissions(idSong, counts);
  if (isWin && counts.IsFlawless()) ++save.perfectWinCount;
}

void UIPVPResult::SettleLeaguePoints() {
  GameSave& save = CurrentSave();
  goTokenLeague->SetActive(save.isUnlockLeague);
  if (!save.isUnlockLeague) return;
  // One point for each Perfect, won or lost: 87 of them add 87 and show "+87".
  const int points = NoteCounts::Of(uiResultParam->lsValueComboTeamA).perfect;
  save.numberPefect += points;
  txtTokenLeague->SetText("+" + std::to_string(points));
}

void UIPVPResult::LogResult(int trophies) const {
  using Name = AnalyticNameParameter;
  const UIPVPResultParam& result = *uiResultParam;
  // `trophies` is negative after a defeat, even though the save has not lost them yet. The two
  // scores go out as one text, the player's first, such as "1200:950".
  LogPlayerEvent(AnalyticNameEvent::pvp_result,
                 {{Name::song_id, Song().songID},
                  {Name::talent, GameUlti::GetTalentScore()},
                  {Name::result, isWin ? "win" : "lose"},
                  {Name::trophy_reward, trophies},
                  {Name::score, FormatShortest(result.scoreTeamA) + ":" + FormatShortest(result.scoreTeamB)},
                  {Name::result_details, NoteCounts::Of(result.lsValueComboTeamA).Details()},
                  {Name::bot_details, Join(result.lsIDCardsTeamB, ":")},
                  {Name::stage, result.stage}});
}

}  // namespace qv
