#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct BandData {
  std::string idBand;
  std::string nameBand;
  /// Card ids.
  std::vector<std::string> lsCharacterIds;
  std::string spriteBand;
  std::string lsModelIds;
  /// The fraction added to the talent of a deck that holds the whole band.
  float percentBonus = 0;
  QV_FIELDS(idBand, nameBand, lsCharacterIds, spriteBand, lsModelIds, percentBonus)
};

struct ConfigBandData {
  std::vector<BandData> lsBandDatas;
  QV_FIELDS(lsBandDatas)

  static const ConfigBandData* Instance();

  const BandData& GetBandDataByID(std::string_view idBand) const;
};

}  // namespace qv
