/*
 * Picks today's and tomorrow's entries from the remotely configured bonus schedule and adds up
 * what a day gives. The save's day index selects the entry, and TotalsOf walks the timed steps,
 * then the premium ones, through AddTo.
 */
#include "game/progression/bonus/BonusDays.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"

namespace qv {
namespace {

/// Past the last day, the first.
const OnlineBonusData& BonusDay(int index) {
  // Static, so that the returned reference outlives the call.
  static const OnlineBonusData kEmptyDay;
  const std::vector<OnlineBonusData>& days = RemoteConfigManager::configOnlineBonus.OnlineBonus;
  if (days.empty()) return kEmptyDay;
  // With 7 days, index 6 is the last and 7 gives the first again. It is not a modulo: 9 gives the
  // first day too, not the third.
  return HasIndex(days, index) ? days[index] : days.front();
}

void AddTo(BonusTotals& totals, const std::string& step) {
  for (const Reward& reward : ListedRewards(step)) {
    // The first matching name decides, so a reward counts once; an id that matches none is left
    // out of the totals.
    if (Contains(reward.id, "Coin")) {
      totals.coins += reward.amount;
    } else if (Contains(reward.id, "Gem")) {
      totals.gems += reward.amount;
    } else if (Contains(reward.id, "Card")) {
      totals.cards += reward.amount;
    } else if (Contains(reward.id, "Ovy")) {
      totals.cards += reward.amount;
      // A later match replaces an earlier one. ListedRewards reverses the step, so within it the
      // one parsed first prevails, while a premium step overrides the timed steps.
      totals.featuredCard = reward.id;
    }
  }
}

}  // namespace

const OnlineBonusData& TodaysBonus() { return BonusDay(CurrentSave().curDayOnlineBonus); }

const OnlineBonusData& TomorrowsBonus() { return BonusDay(CurrentSave().curDayOnlineBonus + 1); }

std::vector<Reward> ListedRewards(const std::string& reward) {
  std::vector<Reward> rewards = ParseRewards(reward);
  std::ranges::reverse(rewards);
  return rewards;
}

BonusTotals TotalsOf(const OnlineBonusData& day) {
  BonusTotals totals;
  for (const OnlineBonusRewardData& step : day.dataRewards) AddTo(totals, step.reward);
  for (const PremiumBonusRewardData& step : day.premiumBonus) AddTo(totals, step.reward);
  return totals;
}

}  // namespace qv
