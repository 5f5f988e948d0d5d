#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct ItemGameData {
  std::string id;
  std::string spriteItem;
  QV_FIELDS(id, spriteItem)
};

struct ConfigItem {
  std::vector<ItemGameData> lsItemGameDatas;
  QV_FIELDS(lsItemGameDatas)

  static const ConfigItem* Instance();

  /// An empty record for an unknown item.
  const ItemGameData& GetItemGameDataById(std::string_view id) const;
};

}  // namespace qv
