/*
 * Decides what follows a result: whether an interstitial is due and which screen opens after a
 * battle. The rules only read the save and the settings, so the caller has to count the match and
 * book its trophies before asking.
 */
#include "game/match/results/WayOut.h"

#include "engine/core/Lists.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/utilities/GameUlti.h"

namespace qv {
namespace {

bool HasClimbedLeague(const GameSave& save) {
  const ConfigLeagueData& config = RemoteConfigManager::configLeagueData;
  // A lower rank index is the better one: moving from 40 to 35 is a climb.
  return save.isUnlockLeague && config.ShowLeaguePopup && config.playCountUnlock < save.countPlayGame &&
         GameUlti::GetRankIndex() < save.rankIndex;
}

}  // namespace

// With a setting of 3, the fourth match is the first to pass.
bool IsPastFirstPlays() { return CurrentSave().countPlayGame > RemoteConfigManager::configAds.countShowInterFirstPlay; }

bool IsInterstitialDue(const Departure& departure) {
  const float shortestPlay = ConfigDefault::Instance()->timerQuitGameShowInterAds;
  // A match without a quit time stands in for the limit itself and passes. With a limit of 30,
  // quitting at 12 shows no ad, and quitting at 30 may.
  return IsPastFirstPlays() && !departure.watchedRewardAd && !departure.boughtTickets &&
         CountdownManager::Instance()->countShowInterReturningUser <= 0 &&
         departure.quitAfterSeconds.value_or(shortestPlay) >= shortestPlay;
}

bool AreTutorialPacksLeft() {
  return CurrentSave().currentPackIndex < Count(ConfigDefault::Instance()->lsNumberUnlockCards);
}

bool HasReachedNextArena() {
  const GameSave& save = CurrentSave();
  const ArenaData& next = ConfigArena::Instance()->GetNextArena(save.arenaID);
  // An equal id means that there is no further arena to reach.
  return next.arenaID != save.arenaID && save.trophy >= next.trophyUnlock;
}

bool HasEarnedPromotion() {
  const GameSave& save = CurrentSave();
  const std::vector<LeagueData>& leagues = RemoteConfigManager::configLeagueData.Leagues;
  // The last league leads nowhere: of 4, only 0 to 2 can be left. This test also keeps `at` within
  // the list.
  return save.indexLeague < Count(leagues) - 1 && save.numberPefect >= leagues.at(save.indexLeague).NumberPerfect;
}

AfterBattle NextAfterBattle(bool isWin, bool isLeagueForced) {
  const GameSave& save = CurrentSave();
  // The order is the priority, and one result opens one screen. A pack that was won comes even
  // before the first arena.
  if (isWin && AreTutorialPacksLeft()) return AfterBattle::TutorialPack;
  if (save.countPlayGame == 1) return AfterBattle::FirstArena;
  if (isLeagueForced || HasClimbedLeague(save)) return AfterBattle::LeagueClimb;
  if (HasReachedNextArena()) return AfterBattle::NewArena;
  return HasEarnedPromotion() ? AfterBattle::LeagueRankUp : AfterBattle::Menu;
}

}  // namespace qv
