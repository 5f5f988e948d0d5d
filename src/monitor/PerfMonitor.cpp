/*
 * Runs named measurements through one shared monitor component and passes run comparisons to its
 * alert engine. The static methods act on the instance that Awake registers. Begin makes a metrics
 * record and shares it with three samplers; End stops them, records the result and raises the
 * completion event. Alerts take a separate path, from AnalyzeRuns through the engine's rules to
 * its channels.
 */
#include "monitor/PerfMonitor.h"

#include "engine/core/Log.h"
#include "monitor/SoleComponent.h"
#include "monitor/metrics/PerformanceReporter.h"
#include "platform/Platform.h"
#include "platform/clock/WallClock.h"

namespace qv {
namespace {

Ref<PerfMonitor> instance;

/// "2026-03-01T09:30:00.1234567+01:00"
std::string RoundTripNow() {
  const WallClock& clock = Platform::Get().Clock();
  const DateTime utc = clock.UtcNow();
  const DateTime local = clock.ToLocal(utc);
  // The sign is written apart from the hours, because an offset of -1800 seconds gives -30 minutes
  // and zero whole hours, which alone would lose the minus. The text then ends in -00:30.
  const int minutes = clock.UtcOffset(utc) / 60;
  return fmt::format("{}.{:07}{}{:02}:{:02}", local.ToString(), local.Ticks() % DateTime::kTicksPerSecond,
                     minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

}  // namespace

PerfMonitor* PerfMonitor::GetOrCreate(std::optional<PerformanceMonitorConfig> config) {
  // An existing monitor wins, and the settings passed in are then ignored.
  if (instance) return instance;
  if (!config) config = PerformanceMonitorConfig::Load();
  // Not fatal: the monitor is still made, and default rules, channels and sample intervals apply.
  if (!config) {
    Log::Warning(
        "[PerfMonitor] No config found. Create one via Assets > Performance Monitor > Config and place it in a "
        "Resources folder, or pass it directly.");
  }
  return Node::Create("[PerfMonitor]")->Add<PerfMonitor>(config);
}

PerfMonitor* PerfMonitor::Instance() { return instance; }
PerformanceMonitorConfig* PerfMonitor::Config() {
  // Also null when the monitor exists but has no settings.
  return instance && instance->_config ? &*instance->_config : nullptr;
}
NotificationStore* PerfMonitor::Notifications() { return instance ? &instance->_store : nullptr; }
PerfMonitor::Metrics PerfMonitor::CurrentMetrics() { return instance ? instance->metrics_ : nullptr; }
bool PerfMonitor::IsRunning() { return instance && instance->isRunning_; }

void PerfMonitor::Begin(std::string testName) {
  if (!instance)
    return Log::Warning("[PerfMonitor] No instance in scene. Call GetOrCreate, or add the monitor to a node.");
  End();
  const Metrics metrics = std::make_shared<PerformanceMetrics>();
  metrics->TestName = std::move(testName);
  metrics->Timestamp = RoundTripNow();
  instance->metrics_ = metrics;
  instance->isRunning_ = true;

  const PerformanceMonitorConfig config = instance->_config.value_or(PerformanceMonitorConfig());
  instance->_fps->StartSampling(metrics, config.fpsSampleInterval);
  instance->_memory->StartSampling(metrics, config.memorySampleInterval);
  instance->_gc->StartSampling(metrics);
}

PerfMonitor::Metrics PerfMonitor::End() {
  if (!IsRunning()) return nullptr;
  for (Sampler* sampler : {instance->_fps, instance->_memory, instance->_gc}) sampler->StopSampling();
  // Cleared before the event, so that a listener may call Begin without ending this run a second
  // time. The local pointer still returns the finished record if that listener replaces metrics_.
  instance->isRunning_ = false;
  Metrics metrics = instance->metrics_;
  PerformanceReporter::Record(*metrics);
  OnMeasurementComplete.Invoke(*metrics);
  return metrics;
}

Routine PerfMonitor::Measure(std::string testName, Routine inner) {
  Begin(std::move(testName));
  co_await inner;
  End();
}

void PerfMonitor::AnalyzeRuns(const PerformanceRunData& current, const PerformanceRunData* previous) {
  if (instance) instance->_engine.Evaluate(current, previous);
}

bool PerfMonitor::ExportCSV(std::string_view fileName) { return PerformanceReporter::ExportCSV(fileName); }

void PerfMonitor::Awake() {
  // A duplicate stops here, before it adds samplers to a node that is being destroyed.
  if (!BecomeSole(this, instance)) return;
  _fps = GetNode()->Add<FPSSampler>();
  _memory = GetNode()->Add<MemorySampler>();
  _gc = GetNode()->Add<GCSampler>();

  NotificationEngineBuilder builder = NotificationEngineBuilder::FromConfig(_config);
  if (!_config || _config->enableBadgeChannel) builder.WithStore(&_store);
  _engine = builder.Build();
  // Engine alerts get here only through the store, so with the badge channel off they don't raise
  // OnNotificationRaised.
  _store.OnAdded.AddListener({this, [](const PerformanceNotification& added) { OnNotificationRaised.Invoke(added); }});
}

}  // namespace qv
