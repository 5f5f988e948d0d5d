/*
 * Looks up offers by kind and prices by product id, searching the gem packs before the offers.
 */
#include "game/data/tables/ConfigIAP.h"

#include "engine/core/Strings.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigIAP* ConfigIAP::Instance() { return LoadTable<ConfigIAP>("ConfigIAP"); }

const OfferIAPData& ConfigIAP::GetOfferIAPDataByIndex(OfferIndex offerIndex) const {
  return FirstOrFront(lsOfferIAPDatas, &OfferIAPData::offerIndex, offerIndex);
}

float ConfigIAP::GetPriceByProductID(std::string_view productID) const {
  for (const auto& pack : lsIAPItemDatas) {
    if (Contains(pack.packName, productID)) return pack.price;
  }
  for (const auto& offer : lsOfferIAPDatas) {
    for (int index = 0; index < std::ssize(offer.lsProductIDs); ++index) {
      // Ids and prices are paired by position. With three ids but two prices, the third id gets
      // the second price.
      if (Contains(offer.lsProductIDs[index], productID)) return AtOrLast(offer.lsOfferIAPItemDatas, index).prices;
    }
  }
  return 0;
}

}  // namespace qv
