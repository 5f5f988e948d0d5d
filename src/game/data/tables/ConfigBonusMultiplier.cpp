/*
 * Turns a deck's power into its bonus band.
 */
#include "game/data/tables/ConfigBonusMultiplier.h"

#include <algorithm>

#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigBonusMultiplier* ConfigBonusMultiplier::Instance() {
  return LoadTable<ConfigBonusMultiplier>("ConfigBonusMultiplier");
}

const BonusMultiplierData& ConfigBonusMultiplier::GetBonusMultiplierDataByPower(double power) const {
  // Bands that end below the power are counted as an index: with upper bounds 100, 200, 300, power
  // 200 gives 1 and 500 gives 3, past the end.
  const auto below =
      std::ranges::count_if(lsBonusMultiplierDatas, [power](const auto& band) { return band.maxBandPower < power; });
  return AtOrLast(lsBonusMultiplierDatas, below);
}

}  // namespace qv
