/*
 * Evaluates a pair of runs, delivers the resulting alerts, and assembles the engine that does so.
 * Evaluate gathers the findings of all rules before it sends anything, so that the alerts can be
 * sorted across rules. The builder turns settings into configured rules and channels; without
 * settings it passes a default-constructed config through the same two methods.
 */
#include "monitor/alerts/NotificationEngine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace qv {
namespace {

// Turns an exception into a log entry, so that one failing rule or channel doesn't stop the
// others. Only types derived from std::exception are caught.
void Guarded(std::string_view kind, std::string_view name, const auto& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::Error("[PerformanceMonitor] {} '{}' error: {}", kind, name, error.what());
  }
}

}  // namespace

NotificationEngine& NotificationEngine::RegisterRule(std::shared_ptr<INotificationRule> rule) {
  _rules.push_back(std::move(rule));
  return *this;
}

NotificationEngine& NotificationEngine::RegisterChannel(std::shared_ptr<INotificationChannel> channel) {
  _channels.push_back(std::move(channel));
  return *this;
}

INotificationRule::Alerts NotificationEngine::Evaluate(const PerformanceRunData& current,
                                                       const PerformanceRunData* previous) const {
  INotificationRule::Alerts alerts;
  for (const auto& rule : _rules) {
    // The alerts are moved over once the rule has returned, so a rule that throws halfway
    // contributes none, not even for the tests it had finished.
    Guarded("Rule", rule->RuleName(),
            [&] { std::ranges::move(rule->Evaluate(current, previous), std::back_inserter(alerts)); });
  }
  // Relies on the enum rising from Info to Critical. Being stable, the sort keeps rule order among
  // equals: warning A, critical B, warning C are sent as B, A, C.
  std::ranges::stable_sort(alerts, std::greater(), &PerformanceNotification::Severity);
  for (const PerformanceNotification& alert : alerts) {
    // The guard surrounds a single send, so a channel that fails on one alert is still offered the
    // next.
    for (const auto& channel : _channels) Guarded("Channel", channel->ChannelName(), [&] { channel->Send(alert); });
  }
  return alerts;
}

NotificationEngineBuilder NotificationEngineBuilder::FromConfig(const std::optional<PerformanceMonitorConfig>& config) {
  return config ? Create().WithRules(*config).WithChannels(*config) : Create().WithDefaultRules().WithDefaultChannels();
}

NotificationEngineBuilder& NotificationEngineBuilder::WithDefaultRules() { return WithRules({}); }
NotificationEngineBuilder& NotificationEngineBuilder::WithDefaultChannels() { return WithChannels({}); }

NotificationEngineBuilder& NotificationEngineBuilder::WithRule(std::shared_ptr<INotificationRule> rule) {
  _engine.RegisterRule(std::move(rule));
  return *this;
}

NotificationEngineBuilder& NotificationEngineBuilder::WithChannel(std::shared_ptr<INotificationChannel> channel) {
  _engine.RegisterChannel(std::move(channel));
  return *this;
}

NotificationEngineBuilder& NotificationEngineBuilder::WithStore(NotificationStore* store) {
  return WithChannel(std::make_shared<DashboardBadgeChannel>(store));
}

// Each rule is filled in before its switch is tested, so one that is off is built and then
// dropped. The order here is the order of evaluation, and thus of equally severe alerts for the
// channels.
NotificationEngineBuilder& NotificationEngineBuilder::WithRules(const PerformanceMonitorConfig& config) {
  const auto fps = std::make_shared<FPSDropRule>();
  fps->CriticalDropPercent = config.fpsCriticalDropPercent;
  fps->WarningDropPercent = config.fpsWarningDropPercent;
  fps->AbsoluteMinFPS = config.minAverageFPS;
  if (config.enableFPSDropRule) WithRule(fps);

  const auto memory = std::make_shared<MemoryLeakRule>();
  memory->CriticalGrowthMB = config.memoryCriticalGrowthMB;
  memory->WarningGrowthMB = config.memoryWarningGrowthMB;
  if (config.enableMemoryLeakRule) WithRule(memory);

  const auto collections = std::make_shared<GCSpikeRule>();
  collections->CriticalCollections = config.gcCriticalCollections;
  collections->WarningCollections = config.gcWarningCollections;
  if (config.enableGCSpikeRule) WithRule(collections);

  const auto frames = std::make_shared<FrameTimeRule>();
  frames->CriticalMaxMs = config.frameCriticalMaxMs;
  frames->WarningMaxMs = config.frameWarningMaxMs;
  if (config.enableFrameTimeRule) WithRule(frames);

  const auto regression = std::make_shared<RegressionRule>();
  regression->MetricThreshold = config.regressionMetricThreshold;
  if (config.enableRegressionRule) WithRule(regression);
  return *this;
}

// The badge switch isn't read here, because that channel needs a store, which the settings can't
// supply.
NotificationEngineBuilder& NotificationEngineBuilder::WithChannels(const PerformanceMonitorConfig& config) {
  if (config.enableConsoleChannel) WithChannel(std::make_shared<EditorConsoleChannel>());
  if (config.enableFileLogChannel) WithChannel(std::make_shared<FileLogChannel>());
  return *this;
}

}  // namespace qv
