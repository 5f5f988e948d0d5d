#include "game/services/time/GeoIPFetcher.h"

#include <algorithm>
#include <array>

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
constexpr std::array kAmericanCurrencies{"USD", "CAD", "MXN", "BRL", "ARS", "CLP", "COP", "PEN", "UYU"};
constexpr std::array kEuropeanCurrencies{"EUR", "GBP", "CHF", "SEK", "NOK", "DKK", "PLN", "CZK", "HUF", "RON", "BGN"};

}  // namespace

std::string_view CurrencyRegionGroup::GetRegionGroup(std::string_view currencyCode) {
  if (std::ranges::count(kAmericanCurrencies, currencyCode) > 0) return "US";
  if (std::ranges::count(kEuropeanCurrencies, currencyCode) > 0) return "EU";
  return "ASIA";
}

Routine GeoIPFetcher::FindRegion() {
  co_await Seconds(kDelaySeconds);
  const AppStore& store = Platform::Get().Store();
  co_await Until([&] { return store.IsReady(); });

  const StoreProduct* ticket = store.FindProduct(IAPManager::Instance()->GetID("AD_TICKET_1"));
  CurrentSave().regionGroup = CurrencyRegionGroup::GetRegionGroup(ticket ? ticket->isoCurrencyCode : "");
  if (ticket) Log::Info("User Region Group: {}", CurrentSave().regionGroup);

  CountdownManager* clock = CountdownManager::Instance();
  clock->InitTimeOpenGame(
      {clock, [clock] { Log::Info("Init returning user: {}", clock->countShowInterReturningUser); }});
}

}  // namespace qv
