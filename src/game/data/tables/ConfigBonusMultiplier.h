#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct BonusMultiplierData {
  double minBandPower = 0;
  double maxBandPower = 0;
  float percentBonus = 0;
  QV_FIELDS(minBandPower, maxBandPower, percentBonus)
};

/// The score bonus, in percent, by ascending deck power.
struct ConfigBonusMultiplier {
  std::vector<BonusMultiplierData> lsBonusMultiplierDatas;
  QV_FIELDS(lsBonusMultiplierDatas)

  static const ConfigBonusMultiplier* Instance();

  /// A band includes its upper bound, and the last one is open-ended.
  const BonusMultiplierData& GetBonusMultiplierDataByPower(double power) const;
};

}  // namespace qv
