/*
 * Decides which tests of a run deserve an alert. The shared Evaluate pairs each current test with
 * its namesake in the previous run and turns what the rule's Examine finds into notifications.
 * Rules look at one test at a time and keep nothing between calls. Where a rule has two levels it
 * tests the critical one first, so that a test isn't reported at both.
 */
#include "monitor/alerts/Rules.h"

#include <fmt/core.h>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qv {

using enum NotificationSeverity;

INotificationRule::Alerts INotificationRule::Evaluate(const PerformanceRunData& current,
                                                      const PerformanceRunData* previous) const {
  Alerts alerts;
  if (!IsEnabled) return alerts;
  // Only the current tests are walked, so a test that has vanished since the previous run raises
  // nothing.
  for (const TestResult& now : current.Results) {
    const TestResult* before = previous ? FindBy(previous->Results, &TestResult::TestName, now.TestName) : nullptr;
    for (const Finding& found : Examine(now, before)) {
      alerts.emplace_back(found.severity, std::string(found.title) + now.TestName, found.message, now.TestName,
                          std::string(RuleName()), found.current, found.previous, found.threshold);
    }
  }
  return alerts;
}

auto FPSDropRule::Examine(const TestResult& now, const TestResult* before) const -> Findings {
  if (!before) return {};
  const float fps = now.AvgFPS;
  const float old = before->AvgFPS;
  // The floor is tested before the relative drop and hides it: with a floor of 55, a fall from 100
  // to 50 is reported once, as below the minimum.
  if (fps < AbsoluteMinFPS) {
    return {{Critical, "FPS Below Minimum — ",
             fmt::format("Avg FPS {:.1f} is below minimum {:.1f}. Previous: {:.1f}.", fps, AbsoluteMinFPS, old), fps,
             old, AbsoluteMinFPS}};
  }
  // From 100 to 90 this is 10, a warning under the default limits of 8 and 15. A rise gives a
  // negative drop, and a previous rate of 0 counts as no drop, which also avoids the division.
  const float drop = old > 0 ? (old - fps) / old * 100 : 0;
  const std::string message = fmt::format("FPS dropped {:.1f}% vs previous run. {:.1f} -> {:.1f}.", drop, old, fps);
  if (drop >= CriticalDropPercent)
    return {{Critical, "Critical FPS Regression — ", message, fps, old, CriticalDropPercent}};
  if (drop >= WarningDropPercent) return {{Warning, "FPS Regression — ", message, fps, old, WarningDropPercent}};
  return {};
}

auto MemoryLeakRule::Examine(const TestResult& now, const TestResult* before) const -> Findings {
  if (!before) return {};
  const float heap = now.HeapMB;
  const float old = before->HeapMB;
  // Measured in megabytes, not in percent: 100 to 112 is 12, a warning under the default limits of
  // 8 and 20. A heap that shrank gives a negative number.
  const float growth = heap - old;
  if (growth >= CriticalGrowthMB) {
    return {{Critical, "Memory Leak Detected — ",
             fmt::format("Heap grew {:.1f}MB. {:.1f}MB -> {:.1f}MB. Check object pooling.", growth, old, heap), heap,
             old, CriticalGrowthMB}};
  }
  if (growth >= WarningGrowthMB) {
    return {{Warning, "Memory Growth — ",
             fmt::format("Heap grew {:.1f}MB between runs. Monitor for leak pattern.", growth), heap, old,
             WarningGrowthMB}};
  }
  return {};
}

auto GCSpikeRule::Examine(const TestResult& now, const TestResult* before) const -> Findings {
  Findings findings;
  const int count = now.GCCollections;
  const float alloc = now.AvgGCPerFrame;
  // The count is judged on the current run alone, so this also works for a test without a
  // predecessor. The allocation check further down needs both runs and is made whatever the count
  // was, so one test can bring two findings.
  if (count >= CriticalCollections) {
    findings.push_back({Critical, "Excessive GC — ",
                        fmt::format("{} GC collections. Avg alloc: {:.0f}B/frame.", count, alloc),
                        static_cast<float>(count), 0, static_cast<float>(CriticalCollections)});
  } else if (count >= WarningCollections) {
    findings.push_back({Warning, "High GC Activity — ",
                        fmt::format("{} GC collections. Consider object pooling.", count), static_cast<float>(count), 0,
                        static_cast<float>(WarningCollections)});
  }
  if (before && alloc - before->AvgGCPerFrame > MaxAvgAllocBytes * 2) {
    const float old = before->AvgGCPerFrame;
    findings.push_back({Warning, "GC Alloc Regression — ",
                        fmt::format("Avg GC/frame increased {:.0f}B. {:.0f}B -> {:.0f}B.", alloc - old, old, alloc),
                        alloc, old, MaxAvgAllocBytes});
  }
  return findings;
}

auto FrameTimeRule::Examine(const TestResult& now, const TestResult*) const -> Findings {
  const float longest = now.MaxFrameMs;
  const float mean = now.AvgFrameMs;
  // The longest frame goes first and hides a high average. With the defaults, a maximum of 60 ms
  // is critical even if the mean is 10 ms, while a maximum of 40 with a mean of 25 is a warning
  // that names 40.0 FPS.
  if (longest >= SpikeThresholdMs) {
    return {{Critical, "Frame Spike Detected — ",
             fmt::format("Max frame {:.2f}ms causes visible stutters. Avg: {:.2f}ms.", longest, mean), longest, mean,
             SpikeThresholdMs}};
  }
  if (mean >= WarningMaxMs) {
    return {{Warning, "High Frame Time — ",
             fmt::format("Avg frame {:.2f}ms ({:.1f} FPS). Max: {:.2f}ms.", mean, 1000 / mean, longest), mean, 0,
             WarningMaxMs}};
  }
  return {};
}

auto RegressionRule::Examine(const TestResult& now, const TestResult* before) const -> Findings {
  constexpr float kToleratedFall = 0.95f;
  constexpr float kToleratedRise = 1.1f;
  if (!before) return {};
  std::vector<std::string> parts;
  // A fall of up to about 5 percent passes as noise: from 60 FPS, 58 is tolerated and 56 counts.
  if (now.AvgFPS < before->AvgFPS * kToleratedFall) {
    parts.push_back(fmt::format("FPS {:.1f}->{:.1f}", before->AvgFPS, now.AvgFPS));
  }
  // The margin is relative, so from 100 MB a heap of 108 is tolerated and 112 counts. After a
  // previous value of 0, any positive heap counts.
  if (now.HeapMB > before->HeapMB * kToleratedRise) {
    parts.push_back(fmt::format("Heap {:.1f}->{:.1f}MB", before->HeapMB, now.HeapMB));
  }
  // One extra collection is tolerated: 2 to 3 passes, 2 to 4 counts.
  if (now.GCCollections > before->GCCollections + 1) {
    parts.push_back(fmt::format("GC {}->{}", before->GCCollections, now.GCCollections));
  }
  if (now.AvgFrameMs > before->AvgFrameMs * kToleratedRise) {
    parts.push_back(fmt::format("Frame {:.2f}->{:.2f}ms", before->AvgFrameMs, now.AvgFrameMs));
  }
  // With a limit of 2, FPS falling from 60 to 50 is not enough alone, but together with
  // collections going from 1 to 4 it gives one alert that lists both.
  if (Count(parts) < MetricThreshold) return {};
  return {{Critical, "Multi-Metric Regression — ",
           fmt::format("{} metrics degraded: {}.", Count(parts), Join(parts, ", ")), static_cast<float>(Count(parts)),
           0, static_cast<float>(MetricThreshold)}};
}

}  // namespace qv
