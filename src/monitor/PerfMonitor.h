#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "monitor/alerts/NotificationEngine.h"
#include "monitor/samplers/Samplers.h"

namespace qv {

/// Measures named runs of the application, and compares runs by the alert rules. The game never calls it.
class PerfMonitor : public Component {
 public:
  using Metrics = std::shared_ptr<PerformanceMetrics>;

  static inline Event<const PerformanceMetrics&> OnMeasurementComplete;
  static inline Event<const PerformanceNotification&> OnNotificationRaised;

  explicit PerfMonitor(std::optional<PerformanceMonitorConfig> config = {}) : _config(config) {}

  /// Without settings of its own, a new monitor takes the packed ones.
  static PerfMonitor* GetOrCreate(std::optional<PerformanceMonitorConfig> config = {});

  // Each of these is null when there is no monitor.
  static PerfMonitor* Instance();
  static PerformanceMonitorConfig* Config();
  static NotificationStore* Notifications();
  /// The running or else the last run.
  static Metrics CurrentMetrics();

  static bool IsRunning();
  /// A run that is still going is ended and recorded first.
  static void Begin(std::string testName);
  /// Null when no run was going.
  static Metrics End();
  static Routine Measure(std::string testName, Routine inner);

  static void AnalyzeRuns(const PerformanceRunData& current, const PerformanceRunData* previous);
  static bool ExportCSV(std::string_view fileName);

  void Awake() override;

 private:
  std::optional<PerformanceMonitorConfig> _config;
  Ref<Sampler> _fps, _memory, _gc;
  NotificationStore _store;
  NotificationEngine _engine;
  Metrics metrics_;
  bool isRunning_ = false;
};

}  // namespace qv
