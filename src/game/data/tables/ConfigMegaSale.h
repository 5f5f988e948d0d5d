/*
 * Describes the sales, each a numbered record with the items it contains and their amounts.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct MegaSaleConfigItemData {
  std::string item;
  int amount = 0;
  QV_FIELDS(item, amount)
};

struct MegaSaleData {
  int indexMegaSale = 0;
  std::vector<MegaSaleConfigItemData> megaSaleItemDatas;
  QV_FIELDS(indexMegaSale, megaSaleItemDatas)
};

struct ConfigMegaSale {
  std::vector<MegaSaleData> lsMegaSaleDatas;
  QV_FIELDS(lsMegaSaleDatas)

  static const ConfigMegaSale* Instance();

  // An unknown number gives the first sale, and an empty table gives an empty record.
  const MegaSaleData& GetMegaSaleDataByIndex(int indexMegaSale) const;
};

}  // namespace qv
