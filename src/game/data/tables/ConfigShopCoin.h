#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct ShopCoinItemData {
  std::string id;
  std::string packName;
  std::string spriteIcon;
  int valueCoin = 0;
  /// In gems.
  int price = 0;
  QV_FIELDS(id, packName, spriteIcon, valueCoin, price)
};

/// Row 0 holds the free coins; the others are the coin packs.
struct ConfigShopCoin {
  std::vector<ShopCoinItemData> lsShopCoinItemDatas;
  QV_FIELDS(lsShopCoinItemDatas)

  static const ConfigShopCoin* Instance();
};

}  // namespace qv
