#pragma once

#include <string_view>
#include <vector>

#include "monitor/metrics/PerformanceMetrics.h"

namespace qv {

/// Keeps every run measured since the start.
class PerformanceReporter {
 public:
  /// Also logs the run's summary.
  static void Record(const PerformanceMetrics& metrics);
  static const std::vector<PerformanceMetrics>& SessionResults();
  static void ClearSession();

  /// Writes "<fileName>_<local time>.csv" into the data folder, and logs how that went.
  static bool ExportCSV(std::string_view fileName);
};

}  // namespace qv
