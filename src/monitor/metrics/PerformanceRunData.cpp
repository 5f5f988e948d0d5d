/*
 * Grades a test against the configured limits, and counts a run's results by their stored status.
 */
#include "monitor/metrics/PerformanceRunData.h"

#include "engine/core/Lists.h"
#include "monitor/PerformanceMonitorConfig.h"

namespace qv {

// Failing limits are checked first and outrank warnings. A value exactly at its limit still
// passes.
TestStatus TestResult::ComputeStatus(const PerformanceMonitorConfig& config) const {
  if (AvgFPS < config.minAverageFPS || HeapMB > config.maxHeapMB || GCCollections > config.maxCollectionsPerTest) {
    return TestStatus::Fail;
  }
  // Heap growth only ever warns, and does so from half its limit: with 10 MB allowed, 6 MB is a
  // warning.
  const bool isShaky = OnePercentLow < config.minOnePercentLow || DeltaMB > config.maxDeltaPerTestMB / 2;
  return isShaky ? TestStatus::Warning : TestStatus::Pass;
}

// A warning counts as not passed, and a run without results passes, as 0 equals 0.
bool PerformanceRunData::AllPassed() const { return PassCount() == Count(Results); }

int PerformanceRunData::CountOf(TestStatus status) const {
  return static_cast<int>(std::ranges::count(Results, status, &TestResult::Status));
}

}  // namespace qv
