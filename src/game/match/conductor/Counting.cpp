/*
 * Counts matches toward the daily and seasonal quests, and reports a new player's first battles to
 * analytics.
 */
#include "game/match/conductor/Counting.h"

#include <fmt/format.h>

#include "game/data/save/GameSave.h"
#include "game/services/analytics/TDAnalytic.h"

namespace qv {
namespace {

/// The open deck slots tell which battle it is.
constexpr int kSlotsInFirstBattle = 1;
constexpr int kSlotsInSecondBattle = 3;

}  // namespace

void CountSoloPlay() {
  CurrentSave().UpdateDailyQuest(DailyQuestIndex::PlayPVE, 1);
  CurrentSave().UpdateSeasonalQuest(SeasonalQuestIndex::PlayPVE, 1);
}

void CountBattlePlay() {
  CurrentSave().UpdateDailyQuest(DailyQuestIndex::PlayPVP, 1);
  CurrentSave().UpdateSeasonalQuest(SeasonalQuestIndex::PlayPVP, 1);
}

// The slot count is compared exactly: with 3 open slots, "end" is reported as "pvp2_end", while 2
// slots or more than 3 report nothing.
void TrackEarlyBattle(std::string_view moment) {
  const int slots = CurrentSave().numberCardUnlock;
  if (slots == kSlotsInFirstBattle) TDAnalytic::TrackFtueStep(fmt::format("pvp1_{}", moment));
  if (slots == kSlotsInSecondBattle) TDAnalytic::TrackFtueStep(fmt::format("pvp2_{}", moment));
}

}  // namespace qv
