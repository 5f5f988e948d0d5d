/*
 * Passes events on by two routes. Those with parameters go straight to the cloud service through a
 * static call, while bare names and user properties visit each registered back-end in the order of
 * registration.
 */
#include "game/services/analytics/GameAnalyticsService.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/events/CloudService.h"

namespace qv {

void CloudAnalytics::LogEvent(std::string_view name) { Send(name, {}); }

void CloudAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  Platform::Get().Cloud().SetUserProperty(name, value);
}

void CloudAnalytics::Send(std::string_view name, const Parameters& parameters) {
  Platform::Get().Cloud().LogEvent(name, parameters);
}

void GameAnalyticsService::AddService(std::shared_ptr<IGameAnalytics> analytic) {
  // Initialised before it joins the list, so the loops below never meet a back-end that is not set
  // up. The pointer must not be null.
  analytic->Init();
  _gameAnalytics.push_back(std::move(analytic));
}

void GameAnalyticsService::LogEvent(std::string_view name, const Parameters& parameters) {
  if (_logEnable) Log::Info("LogEvent name:{}  - parameters:{}", name, parameters.size());
  // Does not depend on `AddService`: it reaches the cloud even with no back-end registered.
  CloudAnalytics::Send(name, parameters);
}

void GameAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                    std::string_view parameterValue) {
  if (_logEnable) Log::Info("LogEvent name:{}", name);
  CloudAnalytics::Send(name, {{parameterName, parameterValue}});
}

void GameAnalyticsService::LogEvent(std::string_view name) {
  if (_logEnable) Log::Info("LogEvent name:{}", name);
  // With an empty list nothing is sent, though the log line still appears.
  for (const auto& analytics : _gameAnalytics) analytics->LogEvent(name);
}

void GameAnalyticsService::SetProperties(std::string_view name, std::string_view value) {
  for (const auto& analytics : _gameAnalytics) analytics->SetUserProperty(name, value);
}

}  // namespace qv
