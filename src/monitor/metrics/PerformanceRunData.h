#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace qv {

struct PerformanceMonitorConfig;

enum class TestStatus { Pass, Warning, Fail, Unknown };

/// One test's condensed figures. Whoever compares runs fills them in.
struct TestResult {
  std::string TestName;
  TestStatus Status = TestStatus::Pass;
  std::string Category;
  float AvgFPS = 0;
  float MinFPS = 0;
  float OnePercentLow = 0;
  float ZeroOnePercentLow = 0;
  float HeapMB = 0;
  float DeltaMB = 0;
  float PeakMB = 0;
  float GCTotalKB = 0;
  int GCCollections = 0;
  /// In bytes.
  float AvgGCPerFrame = 0;
  float AvgFrameMs = 0;
  float MaxFrameMs = 0;
  std::vector<float> FPSTimeline;
  std::vector<float> MemoryTimeline;

  /// Leaves `Status` as it is.
  TestStatus ComputeStatus(const PerformanceMonitorConfig& config) const;
};

/// The results of one run of a test suite.
struct PerformanceRunData {
  std::string RunId;
  DateTime RunAt;
  std::string Platform;
  std::string EngineVersion;
  std::vector<TestResult> Results;

  bool AllPassed() const;
  int PassCount() const { return CountOf(TestStatus::Pass); }
  int FailCount() const { return CountOf(TestStatus::Fail); }
  int WarnCount() const { return CountOf(TestStatus::Warning); }
  int CountOf(TestStatus status) const;
};

}  // namespace qv
