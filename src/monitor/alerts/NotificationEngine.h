#pragma once

#include <memory>
#include <optional>

#include "monitor/PerformanceMonitorConfig.h"
#include "monitor/alerts/Channels.h"
#include "monitor/alerts/Rules.h"

namespace qv {

/// Runs the rules over two runs and sends what they find to the channels. One that fails is logged and passed over.
class NotificationEngine {
 public:
  NotificationEngine& RegisterRule(std::shared_ptr<INotificationRule> rule);
  NotificationEngine& RegisterChannel(std::shared_ptr<INotificationChannel> channel);

  /// The alerts as they were sent, the most severe first.
  INotificationRule::Alerts Evaluate(const PerformanceRunData& current, const PerformanceRunData* previous) const;

 private:
  std::vector<std::shared_ptr<INotificationRule>> _rules;
  std::vector<std::shared_ptr<INotificationChannel>> _channels;
};

class NotificationEngineBuilder {
 public:
  static NotificationEngineBuilder Create() { return {}; }
  /// Everything that the settings switch on, apart from the badge channel, which `WithStore` adds.
  static NotificationEngineBuilder FromConfig(const std::optional<PerformanceMonitorConfig>& config);

  NotificationEngineBuilder& WithDefaultRules();
  NotificationEngineBuilder& WithDefaultChannels();
  NotificationEngineBuilder& WithRule(std::shared_ptr<INotificationRule> rule);
  NotificationEngineBuilder& WithChannel(std::shared_ptr<INotificationChannel> channel);
  NotificationEngineBuilder& WithStore(NotificationStore* store);

  NotificationEngine Build() const { return _engine; }

 private:
  NotificationEngineBuilder& WithRules(const PerformanceMonitorConfig& config);
  NotificationEngineBuilder& WithChannels(const PerformanceMonitorConfig& config);

  NotificationEngine _engine;
};

}  // namespace qv
