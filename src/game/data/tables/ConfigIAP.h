#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

enum class OfferIndex { Trail, HeadStart, Special, StarterPack, MegaSale, FutureCard, RemoveAds };

/// A gem pack. `id` and `packName` both hold its product id.
struct IAPItemData {
  std::string id;
  std::string packName;
  std::string spriteIcon;
  int valueGem = 0;
  float price = 0;
  QV_FIELDS(id, packName, spriteIcon, valueGem, price)
};

struct IAPAdTicketData {
  std::string id;
  std::string packName;
  std::string spriteIcon;
  int valueAdTicket = 0;
  float price = 0;
  QV_FIELDS(id, packName, spriteIcon, valueAdTicket, price)
};

struct OfferIAPItemData {
  std::string productID;
  float prices = 0;
  QV_FIELDS(productID, prices)
};

struct OfferIAPData {
  OfferIndex offerIndex = OfferIndex::Trail;
  std::vector<std::string> lsProductIDs;
  /// The price of each product id, in the same order.
  std::vector<OfferIAPItemData> lsOfferIAPItemDatas;
  QV_FIELDS(offerIndex, lsProductIDs, lsOfferIAPItemDatas)
};

/// The products sold for money. Prices are in dollars.
struct ConfigIAP {
  std::vector<IAPItemData> lsIAPItemDatas;
  std::vector<IAPAdTicketData> lsAdTicketDatas;
  std::vector<OfferIAPData> lsOfferIAPDatas;
  QV_FIELDS(lsIAPItemDatas, lsAdTicketDatas, lsOfferIAPDatas)

  static const ConfigIAP* Instance();

  const OfferIAPData& GetOfferIAPDataByIndex(OfferIndex offerIndex) const;
  /// The price of the first gem pack or offer product whose id contains this one; 0 when there is none.
  float GetPriceByProductID(std::string_view productID) const;
};

}  // namespace qv
