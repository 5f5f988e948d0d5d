/*
 * Turns game state into analytics events. Default parameters are read from the current save for
 * each event, put before the caller's own and handed to the service object, which sends them on.
 * Ad impressions also go to `TDAnalytic`, and purchase revenue goes to attribution instead.
 */
#include "game/services/analytics/GameAnalyticsManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/services/analytics/AnalyticNames.h"
#include "game/services/analytics/TDAnalytic.h"
#include "platform/Platform.h"
#include "platform/ads/AdNetwork.h"
#include "platform/device/DeviceInfo.h"
#include "platform/events/AttributionService.h"

namespace qv {
namespace {

using Name = AnalyticNameParameter;

/// A space, then the cards in the open slots of the current deck.
std::string TeamText(const GameSave& save) {
  if (save.idDeck < 0 || save.idDeck >= std::ssize(save.lsDeckIds)) return " ";
  std::vector<std::string> cards = Split(save.lsDeckIds[save.idDeck], '-');
  // The clamp means this can only shorten the list: "3-7-12-5" with 2 open slots becomes " 3:7",
  // while 9 open slots keep all four cards and a negative count keeps none.
  cards.resize(std::clamp<int>(save.numberCardUnlock, 0, std::ssize(cards)));
  return " " + Join(cards, ":");
}

}  // namespace

bool IsTester() {
  const std::string& id = CurrentSave().uuID;
  // A player without an id never counts as a tester, whatever the list holds.
  return !id.empty() && Contains(RemoteConfigManager::configTester, id);
}

void GameAnalyticsManager::Awake() {
  Scenes::KeepAcrossLoads(GetNode());
  _service.AddService(std::make_shared<CloudAnalytics>());
  // From here on, achievements reported through the outlet arrive at `LogAchievementComplete`.
  Outlet<AchievementLog>::Connect(this);
}

// Pairs are joined by a colon to fit one parameter: arena "2" with 150 trophies gives "2:150", and
// league and rank follow the same pattern.
Parameters GameAnalyticsManager::GetDefaultListParameters() {
  const GameSave& save = CurrentSave();
  return {
      {Name::trophy, fmt::format("{}:{}", save.arenaID, save.trophy)},
      {Name::team, TeamText(save)},
      {Name::coin, save.Coin},
      {Name::playtime, save.playTime},
      {Name::gem, save.Gem},
      {Name::pve_number, save.pveNumber},
      {Name::pvp_number, save.pvpNumber},
      {Name::device_model, Platform::Get().Device().model},
      {Name::league_info, fmt::format("{}:{}", save.indexLeague, save.rankIndex)},
      {Name::perfect_point, save.numberPefect},
  };
}

void GameAnalyticsManager::LogEventWithDefaultParams(std::string_view name, const Parameters& parameters) {
  Parameters all = GetDefaultListParameters();
  // Appended without merging: a parameter named like a default does not replace it but stands in
  // the list as well, so callers should pick other names.
  all.insert(all.end(), parameters.begin(), parameters.end());
  Log::Info("event: {}", name);
  _service.LogEvent(name, all);
}

void GameAnalyticsManager::SetAttributionRevenueEvent(std::string_view eventToken, double amount) {
  if (!IsTester()) Platform::Get().Attributions().TrackEvent(eventToken, Revenue{amount, kRevenueCurrency});
}

// Each impression is logged under two event names with the same parameters. `TDAnalytic` gets only
// the type and the network, and skips the event if either is empty.
void GameAnalyticsManager::AnalyticAdImpression(const AdInfo& adInfo, std::string_view adType) {
  const Parameters parameters = {
      {Name::ad_type, adType},
      {Name::value, adInfo.revenue},
      {Name::currency, kRevenueCurrency},
      {Name::ad_network, adInfo.networkName},
      {Name::ad_placement, adInfo.placement},
  };
  _service.LogEvent(CloudAttributionEventName::vx_ad_impression, parameters);
  _service.LogEvent(AnalyticNameEvent::ad_impression, parameters);
  TDAnalytic::TrackAdImpression(adType, adInfo.networkName);
}

void GameAnalyticsManager::LogAchievementComplete(const std::string& details) {
  LogEventWithDefaultParams(AnalyticNameEvent::achievement_complete, {{Name::achievement_details, details}});
}

}  // namespace qv
