/*
 * Declares the rule interface and five rules with their limits. Callers use the public Evaluate,
 * which handles the switch, the pairing of tests and the making of alerts, while a subclass
 * supplies a name and a private Examine for a single test. The limits are public so that the
 * builder can overwrite the defaults after construction.
 */
#pragma once

#include <vector>

#include "monitor/alerts/PerformanceNotification.h"
#include "monitor/metrics/PerformanceRunData.h"

namespace qv {

/// Compares each test of a run with the test of the same name in the previous run.
class INotificationRule {
 public:
  using Alerts = std::vector<PerformanceNotification>;

  virtual ~INotificationRule() = default;

  virtual std::string_view RuleName() const = 0;
  /// `previous` may be null.
  Alerts Evaluate(const PerformanceRunData& current, const PerformanceRunData* previous) const;

  bool IsEnabled = true;

 protected:
  // What Examine returns, before Evaluate adds the names of the test and the rule.
  struct Finding {
    NotificationSeverity severity;
    // A prefix that the test name completes. It is only a view, so the text must outlive the
    // finding, as a string literal does.
    std::string_view title;
    std::string message;
    float current, previous, threshold;
  };
  using Findings = std::vector<Finding>;

 private:
  /// `before` is null when the previous run lacks the test.
  virtual Findings Examine(const TestResult& now, const TestResult* before) const = 0;
};

class FPSDropRule : public INotificationRule {
 public:
  std::string_view RuleName() const override { return "FPS Drop"; }

  float CriticalDropPercent = 15;
  float WarningDropPercent = 8;
  // An absolute rate, unlike the two percentages above, which are relative to the previous
  // average.
  float AbsoluteMinFPS = 55;

 private:
  Findings Examine(const TestResult& now, const TestResult* before) const override;
};

class MemoryLeakRule : public INotificationRule {
 public:
  std::string_view RuleName() const override { return "Memory Leak"; }

  float CriticalGrowthMB = 20;
  float WarningGrowthMB = 8;

 private:
  Findings Examine(const TestResult& now, const TestResult* before) const override;
};

class GCSpikeRule : public INotificationRule {
 public:
  std::string_view RuleName() const override { return "GC Spike"; }

  int CriticalCollections = 5;
  int WarningCollections = 3;
  float MaxAvgAllocBytes = 4096;

 private:
  Findings Examine(const TestResult& now, const TestResult* before) const override;
};

class FrameTimeRule : public INotificationRule {
 public:
  std::string_view RuleName() const override { return "Frame Time"; }

  /// Only held: `SpikeThresholdMs` decides what is critical.
  float CriticalMaxMs = 33.3f;
  // Applies to the average frame, whereas SpikeThresholdMs applies to the longest one.
  float WarningMaxMs = 20;
  float SpikeThresholdMs = 50;

 private:
  Findings Examine(const TestResult& now, const TestResult* before) const override;
};

class RegressionRule : public INotificationRule {
 public:
  std::string_view RuleName() const override { return "Multi-Metric Regression"; }

  // How many of the four compared metrics must have worsened; above 4 the rule can't fire.
  int MetricThreshold = 2;

 private:
  Findings Examine(const TestResult& now, const TestResult* before) const override;
};

}  // namespace qv
