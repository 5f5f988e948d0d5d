#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/events/Parameter.h"

namespace qv {

/// A back-end of the first analytics service.
class IGameAnalytics {
 public:
  virtual ~IGameAnalytics() = default;

  virtual void Init() {}
  virtual void LogEvent(std::string_view name) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

class CloudAnalytics final : public IGameAnalytics {
 public:
  void LogEvent(std::string_view name) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  /// `value` is a text or a whole number.
  void LogEvent(std::string_view name, std::string_view parameterName, const auto& value) {
    Send(name, {{parameterName, value}});
  }

  static void Send(std::string_view name, const Parameters& parameters);
};

class GameAnalyticsService {
 public:
  /// With `logEnable`, every event is also written to the log.
  explicit GameAnalyticsService(bool logEnable) : _logEnable(logEnable) {}

  void AddService(std::shared_ptr<IGameAnalytics> analytic);

  /// Events with parameters go straight to the cloud service; the rest goes to every back-end.
  void LogEvent(std::string_view name, const Parameters& parameters);
  void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);
  void LogEvent(std::string_view name);
  void SetProperties(std::string_view name, std::string_view value);

 private:
  std::vector<std::shared_ptr<IGameAnalytics>> _gameAnalytics;
  bool _logEnable;
};

}  // namespace qv
