/*
 * Reports to the tracking service that `OnInit` starts. Each tracking method first checks its
 * required texts, then builds a parameter list and ends in `Send`, the one place that talks to the
 * service. Prompts and clicks also carry a snapshot of the player's economy; match events carry
 * the match counters and the song instead.
 */
#include "game/services/analytics/TDAnalytic.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/Log.h"
#include "game/data/save/GameSave.h"
#include "game/services/analytics/AnalyticNames.h"
#include "platform/Platform.h"
#include "platform/events/TrackingService.h"

namespace qv {
namespace {

using Name = AnalyticNameParameter;

/// All that this service may read of the save.
struct GameSaveAccessor {
  // These read the current save on each call and keep nothing, so every event shows the values of
  // its own moment.
  static double Playtime() { return CurrentSave().playTime; }
  static const std::string& ArenaId() { return CurrentSave().arenaID; }
  static int Trophy() { return CurrentSave().trophy; }
  static int Coin() { return CurrentSave().Coin; }
  static int Gem() { return CurrentSave().Gem; }
  static int PvpNumber() { return CurrentSave().pvpNumber; }
  static int PveNumber() { return CurrentSave().pveNumber; }
};

// Holds copies, the arena id included, so the values stay as captured even if the save changes
// before they are written out.
struct PlayerEconomySnapshot {
  double Playtime = 0;
  std::string ArenaId;
  int Trophy = 0;
  int Coin = 0;
  int Gem = 0;

  static PlayerEconomySnapshot Capture() {
    using Save = GameSaveAccessor;
    // Filled by position, so the order must match the fields above. The last three are all ints,
    // and swapping them would compile without complaint.
    return {Save::Playtime(), Save::ArenaId(), Save::Trophy(), Save::Coin(), Save::Gem()};
  }

  /// Ahead of the properties that are there.
  void WriteTo(Parameters& properties) const {
    // For a product event the result runs playtime, trophy, coin, gem, item, buy_position. Arena
    // "2" with 150 trophies is written as "2:150", the same form the default parameters use.
    properties.insert(properties.begin(), {{Name::playtime, Playtime},
                                           {Name::trophy, fmt::format("{}:{}", ArenaId, Trophy)},
                                           {Name::coin, Coin},
                                           {Name::gem, Gem}});
  }
};

// True means the caller may go on. On false the warning is already written, and the caller has
// only to return without sending.
bool RequireNotEmpty(std::string_view value, std::string_view paramName, std::string_view eventName) {
  if (value.empty()) Log::Warning("[Analytics] '{}' is null/empty, skip tracking '{}'.", paramName, eventName);
  return !value.empty();
}

void Send(std::string_view eventName, const Parameters& properties) {
  // A failure to track must not break the game flow that reported the event, so standard
  // exceptions end here as a log line naming the event.
  try {
    Platform::Get().Tracking().Track(eventName, properties);
  } catch (const std::exception& error) {
    Log::Error("[Analytics] Track '{}' failed: {}", eventName, error.what());
  }
}

// Takes the list by value because the snapshot is inserted into it; the caller's list stays as it
// was.
void SendWithEconomy(std::string_view eventName, Parameters properties) {
  PlayerEconomySnapshot::Capture().WriteTo(properties);
  Send(eventName, properties);
}

void TrackReward(std::string_view event, std::string_view item) {
  if (RequireNotEmpty(item, "item", event)) SendWithEconomy(event, {{Name::item, item}});
}

void TrackProduct(std::string_view event, std::string_view item, std::string_view buyPosition) {
  // The checks stop at the first empty text, so a call with both empty logs one warning, about the
  // item.
  if (!RequireNotEmpty(item, "item", event) || !RequireNotEmpty(buyPosition, "buyPosition", event)) return;
  SendWithEconomy(event, {{Name::item, item}, {Name::buy_position, buyPosition}});
}

// Both counters are sent whatever the mode. Song id and name are not checked by the callers, so an
// empty one is sent as it is.
Parameters MatchProperties(std::string_view mode, std::string_view songId, std::string_view songName) {
  return {{Name::pvp_number, GameSaveAccessor::PvpNumber()},
          {Name::pve_number, GameSaveAccessor::PveNumber()},
          {Name::mode, mode},
          {Name::song_id, songId},
          {Name::song_name, songName}};
}

}  // namespace

void TDAnalytic::Awake() { Scenes::KeepAcrossLoads(GetNode()); }

void TDAnalytic::OnInit() {
  Platform& platform = Platform::Get();
  // The automatic events are flags joined into one value, which leaves app start, end and install
  // to the service, with no tracking method for them here.
  platform.Tracking().Start({
      .appId = platform.ServiceKey("trackingAppId"),
      .endpoint = platform.ServiceKey("trackingEndpoint"),
      .mode = TrackingSettings::Mode::Debug,
      .isLogging = true,
      .autoEvents = TrackingSettings::kAppStart | TrackingSettings::kAppEnd | TrackingSettings::kAppInstall,
  });
}

// Sends the step alone, without economy or match counters.
void TDAnalytic::TrackFtueStep(std::string_view step) {
  const auto event = AnalyticNameEvent::FTUE;
  if (RequireNotEmpty(step, "step", event)) Send(event, {{Name::step, step}});
}

void TDAnalytic::TrackGameStart(std::string_view mode, std::string_view screen, std::string_view songId,
                                std::string_view songName) {
  const auto event = AnalyticNameEvent::game_start;
  // Only mode and screen are required; a start without song details is still tracked.
  if (!RequireNotEmpty(mode, "mode", event) || !RequireNotEmpty(screen, "screen", event)) return;
  Parameters properties = MatchProperties(mode, songId, songName);
  properties.emplace_back(Name::screen, screen);
  Send(event, properties);
}

void TDAnalytic::TrackGameResult(std::string_view mode, std::string_view status, std::string_view songId,
                                 std::string_view songName, float playtimeSeconds, int rankIndex,
                                 std::optional<int> score, std::optional<int> coinEarned) {
  const auto event = AnalyticNameEvent::game_result;
  if (!RequireNotEmpty(mode, "mode", event) || !RequireNotEmpty(status, "status", event)) return;
  Parameters properties = MatchProperties(mode, songId, songName);
  properties.emplace_back(Name::status, status);
  // The playtime of this match as passed in, under the same name that prompts and clicks use for
  // the playtime kept in the save.
  properties.emplace_back(Name::playtime, playtimeSeconds);
  properties.emplace_back(Name::ratings, rankIndex);
  // Tests whether a score was given, not its value: a score of 0 is sent, a missing one leaves the
  // parameter out. The same holds for the coins.
  if (score) properties.emplace_back(Name::score, *score);
  if (coinEarned) properties.emplace_back(Name::coin_earned, *coinEarned);
  Send(event, properties);
}

void TDAnalytic::TrackRwPrompt(std::string_view item) { TrackReward(CloudAttributionEventName::rw_prompt, item); }

void TDAnalytic::TrackRwClick(std::string_view item) { TrackReward(CloudAttributionEventName::rw_click, item); }

void TDAnalytic::TrackIapPrompt(std::string_view item, std::string_view buyPosition) {
  TrackProduct(CloudAttributionEventName::iap_prompt, item, buyPosition);
}

// Reached through `LogPurchaseClick`, so it counts presses of the buy button, not completed
// payments.
void TDAnalytic::TrackIapPurchase(std::string_view item, std::string_view buyPosition) {
  TrackProduct(CloudAttributionEventName::iap_purchase, item, buyPosition);
}

void TDAnalytic::TrackAdImpression(std::string_view adType, std::string_view adNetwork) {
  const auto event = AnalyticNameEvent::ad_impression;
  // Both texts are needed: an ad of type "reward" whose network name is empty is not tracked here.
  if (!RequireNotEmpty(adType, "adType", event) || !RequireNotEmpty(adNetwork, "adNetwork", event)) return;
  Send(event, {{Name::ad_type, adType}, {Name::ad_network, adNetwork}});
}

}  // namespace qv
