#pragma once

#include <string>
#include <vector>

#include "game/data/Reward.h"

// The online bonus's rotating schedule.

namespace qv {

struct OnlineBonusData;

/// An empty day when the schedule has none.
const OnlineBonusData& TodaysBonus();
const OnlineBonusData& TomorrowsBonus();

/// A step's rewards as they are listed: from the last to the first.
std::vector<Reward> ListedRewards(const std::string& reward);

/// All that a day's timed and premium steps give.
struct BonusTotals {
  int coins = 0;
  int gems = 0;
  int cards = 0;
  std::string featuredCard = "Ovy_23_C1";
};
BonusTotals TotalsOf(const OnlineBonusData& day);

}  // namespace qv
