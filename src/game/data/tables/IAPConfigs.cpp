/*
 * Flattens the five product maps into one list, which both lookups then search from the front.
 */
#include "game/data/tables/IAPConfigs.h"

#include "engine/core/Strings.h"
#include "game/data/tables/LoadTable.h"

namespace qv {

const IAPConfigs* IAPConfigs::Instance() { return LoadTable<IAPConfigs>("IAPConfigs"); }

std::vector<IAPConfigs::Entry> IAPConfigs::Entries() const {
  std::vector<Entry> entries;
  const auto add = [&](const auto& products, IAPType type) {
    // The products are bound by reference, so each entry points into the catalogue's own map and
    // not to a copy.
    for (const auto& [key, product] : products) entries.push_back({EnumName(key), type, &product});
  };
  add(Consumables, IAPType::Consumable);
  add(ConsumableStarterPacks, IAPType::Consumable);
  add(ConsumableOffers, IAPType::Consumable);
  add(NonConsumables, IAPType::NonConsumable);
  add(Subcriptions, IAPType::Subcription);
  return entries;
}

const IAPProductInfo* IAPConfigs::GetData(std::string_view iapID) const {
  for (const Entry& entry : Entries()) {
    // Store ids must match exactly, whereas keys are compared without regard to case.
    if (entry.product->ID == iapID) return entry.product;
  }
  return nullptr;
}

const IAPProductInfo* IAPConfigs::GetDataByKey(std::string_view key) const {
  for (const Entry& entry : Entries()) {
    // Key names can occur in several maps, as "NA" can, and then the earliest map in the list
    // wins.
    if (EqualsIgnoreCase(entry.key, key)) return entry.product;
  }
  return nullptr;
}

}  // namespace qv
