#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct ConfigReviveData {
  int index = 0;
  int stage = 0;
  std::string gemDescription;
  int gemRevive = 0;
  QV_FIELDS(index, stage, gemDescription, gemRevive)
};

struct ConfigRevive {
  std::vector<ConfigReviveData> lsConfigReviveDatas;
  QV_FIELDS(lsConfigReviveDatas)

  static const ConfigRevive* Instance();

  /// The last price that this stage and this number of revives have reached.
  const ConfigReviveData& GetConfigReviveByIndex(int stage, int reviveCount) const;
};

}  // namespace qv
