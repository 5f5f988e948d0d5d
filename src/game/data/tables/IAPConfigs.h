#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

enum class IAPConsumableItem {
  DIAMOND_1,
  DIAMOND_2,
  DIAMOND_3,
  DIAMOND_4,
  DIAMOND_5,
  DIAMOND_6,
  AD_TICKET_1,
  AD_TICKET_2,
  AD_TICKET_3,
  AD_TICKET_4,
  AD_TICKET_5,
  AD_TICKET_6,
  NA
};
enum class IAPConsumableStarterPackItem { STARTER_PACK_1, NA };
enum class IAPConsumableOfferItem {
  SPECIAL_EPIC,
  SPECIAL_RARE,
  HEAD_START_1,
  HEAD_START_2,
  HEAD_START_3,
  TRAIL_1,
  TRAIL_2,
  MEGA_SALE_1,
  MEGA_SALE_2,
  MEGA_SALE_3,
  MEGA_SALE_4,
  STARTER_PACK,
  FUTURE_EPIC,
  NA
};
enum class IAPNonConsumableItem { REMOVE_ADS, REMOVE_ADS_EXTREME, REMOVE_ADS_SALE, NA };
enum class IAPSubcriptionItem { SUBCRIPTION_1, NA };

enum class IAPType { Consumable, NonConsumable, Subcription, NA };
enum class IAPPriceFormat { Dollar };
enum class IAPSaleType { NA, BestValue, BestSeller };

struct IAPProductInfo {
  /// The store's product id.
  std::string ID;
  std::string Name;
  std::string Icon;
  int Value = 0;
  /// In dollars.
  float Price = 0;
  IAPPriceFormat priceFormat = IAPPriceFormat::Dollar;
  IAPSaleType SaleType = IAPSaleType::NA;
  /// The product id of its sale variant.
  std::string SaleID;
  bool isPurchased = false;
  QV_FIELDS(ID, Name, Icon, Value, Price, priceFormat, SaleType, SaleID, isPurchased)
};

/// The catalogue of what the store sells. What a product grants is in `ConfigIAP`.
struct IAPConfigs {
  struct Entry {
    /// The name of its key, such as "DIAMOND_1".
    std::string_view key;
    IAPType type;
    const IAPProductInfo* product;
  };

  bool isUseLocalPrice = true;
  std::map<IAPConsumableItem, IAPProductInfo> Consumables;
  std::map<IAPConsumableStarterPackItem, IAPProductInfo> ConsumableStarterPacks;
  std::map<IAPConsumableOfferItem, IAPProductInfo> ConsumableOffers;
  std::map<IAPNonConsumableItem, IAPProductInfo> NonConsumables;
  std::map<IAPSubcriptionItem, IAPProductInfo> Subcriptions;
  QV_FIELDS(isUseLocalPrice, Consumables, ConsumableStarterPacks, ConsumableOffers, NonConsumables, Subcriptions)

  static const IAPConfigs* Instance();

  /// The five maps in the order above, each by ascending key.
  std::vector<Entry> Entries() const;
  /// Both are null when there is no such product.
  const IAPProductInfo* GetData(std::string_view iapID) const;
  const IAPProductInfo* GetDataByKey(std::string_view key) const;
};

}  // namespace qv
