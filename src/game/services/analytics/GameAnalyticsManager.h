#pragma once

#include <string_view>

#include "game/data/Outlets.h"
#include "game/framework/Singleton.h"
#include "game/services/analytics/GameAnalyticsService.h"

namespace qv {

struct AdInfo;

/// All revenue is reported in it.
inline constexpr auto kRevenueCurrency = "USD";

/// Whether the remote list of testers holds this player's id.
bool IsTester();

namespace Core {

/// The way to the first analytics service. Screens use the shorthands in Analytics.h.
class GameAnalyticsManager : public SingletonMono<GameAnalyticsManager>, public AchievementLog {
 public:
  void Awake() override;

  GameAnalyticsService& Service() { return _service; }
  static Parameters GetDefaultListParameters();

  void LogEvent(std::string_view name, const Parameters& parameters) { _service.LogEvent(name, parameters); }
  void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) {
    _service.LogEvent(name, parameterName, parameterValue);
  }
  void LogEvent(std::string_view name) { _service.LogEvent(name); }
  void LogEventWithDefaultParams(std::string_view name, const Parameters& parameters);
  void SetProperties(std::string_view name, std::string_view value) { _service.SetProperties(name, value); }

  /// Testers send none.
  static void SetAttributionRevenueEvent(std::string_view eventToken, double amount);
  /// `adType` is "int" or "reward".
  void AnalyticAdImpression(const AdInfo& adInfo, std::string_view adType);

  void LogAchievementComplete(const std::string& details) override;

 private:
  GameAnalyticsService _service{/*logEnable=*/true};
};

}  // namespace Core

using Core::GameAnalyticsManager;

}  // namespace qv
