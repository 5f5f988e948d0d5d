/*
 * Sorts the player into a region group by the currency of one store product, and writes the group
 * to the current save. The routine waits a fixed delay and then for the store, with no time limit
 * on the second wait. Until the store is ready, neither the group is written nor the countdown
 * clock's opening time initialised.
 */
#include "game/services/time/GeoIPFetcher.h"

#include <map>

#include "engine/core/Log.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/IAPConfigs.h"
#include "game/services/purchases/IAPManager.h"
#include "platform/Platform.h"
#include "platform/store/AppStore.h"

namespace qv {
namespace {

constexpr float kDelaySeconds = 3;
/// Every other currency belongs to "ASIA".
const std::map<std::string_view, std::string_view> CurrencyToRegionGroup{
    {"USD", "US"}, {"CAD", "US"}, {"MXN", "US"}, {"BRL", "US"}, {"ARS", "US"}, {"CLP", "US"}, {"COP", "US"},
    {"PEN", "US"}, {"UYU", "US"}, {"EUR", "EU"}, {"GBP", "EU"}, {"CHF", "EU"}, {"SEK", "EU"}, {"NOK", "EU"},
    {"DKK", "EU"}, {"PLN", "EU"}, {"CZK", "EU"}, {"HUF", "EU"}, {"RON", "EU"}, {"BGN", "EU"}};

}  // namespace

std::string_view CurrencyRegionGroup::GetRegionGroup(std::string_view currencyCode) {
  const auto listed = CurrencyToRegionGroup.find(currencyCode);
  return listed == CurrencyToRegionGroup.end() ? "ASIA" : listed->second;
}

Routine GeoIPFetcher::FindRegion() {
  co_await Seconds(kDelaySeconds);
  const AppStore& store = Platform::Get().Store();
  co_await Until([&] { return store.IsReady(); });

  const StoreProduct* ticket = store.FindProduct(IAPManager::Instance()->GetID("AD_TICKET_1"));
  // A product the store does not list gives an empty code, which is not in the table, so the group
  // becomes "ASIA" without being logged.
  CurrentSave().regionGroup = CurrencyRegionGroup::GetRegionGroup(ticket ? ticket->isoCurrencyCode : "");
  if (ticket) Log::Info("User Region Group: {}", CurrentSave().regionGroup);

  CountdownManager* clock = CountdownManager::Instance();
  clock->InitTimeOpenGame(
      {clock, [clock] { Log::Info("Init returning user: {}", clock->countShowInterReturningUser); }});
}

}  // namespace qv
