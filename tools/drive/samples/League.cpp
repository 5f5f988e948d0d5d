/*
 * Prepares the league screens, the daily calendar and the online bonus by writing progress
 * straight into the current save. The records stay empty, so what sets one picture apart from
 * another is the save and the steps.
 */
#include "drive/Sample.h"
#include "game/data/save/GameSave.h"

namespace qv::drive {
namespace {

constexpr auto kIntoMatch = "enter battle 1001";
constexpr double kMedalChangeSeconds = 4;

UIParamRef InSilver() {
  CurrentSave().indexLeague = 3;
  CurrentSave().numberPefect = 950;
  return {};
}

UIParamRef ReachingGold() {
  CurrentSave().indexLeague = 5;
  CurrentSave().numberPefect = 2040;
  return {};
}

UIParamRef FourthDay() {
  // Days count from zero here, so 3 is the fourth.
  CurrentSave().currentDateLogin = 3;
  CurrentSave().saveClaimLoginReward = "-0-2";
  return {};
}

/// Five steps claimed, which opens the premium gift.
UIParamRef SixthStep() {
  CurrentSave().curIndexOnlineBonus = 5;
  return {};
}

// The steps write the same two values as InSilver, so that they are in the save before "League" is
// tapped. Change both places together.
const Sample kLeague({UIIndex::UILeague, InSilver,
                      "set save indexLeague 3\nset save numberPefect 950\ntap \"League\""});
const Sample kLadder({UIIndex::UILeagueMedal, InSilver});
const Sample kClimb({UIIndex::UILeaguePopup, InSilver, kIntoMatch});
const Sample kPromotion({UIIndex::UILeagueRankUp, ReachingGold, kIntoMatch, kMedalChangeSeconds});
const Sample kCalendar({UIIndex::UIDailyReward, FourthDay});
const Sample kOnlineBonus({UIIndex::UIOnlineBonus, SixthStep});

}  // namespace
}  // namespace qv::drive
