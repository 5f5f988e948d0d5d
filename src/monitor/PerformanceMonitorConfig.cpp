/*
 * Reads the monitor's settings from packed JSON and overwrites four thresholds with the preset for
 * a device class.
 */
#include "monitor/PerformanceMonitorConfig.h"

#include <tuple>

#include "engine/assets/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"

namespace qv {

std::optional<PerformanceMonitorConfig> PerformanceMonitorConfig::Load() {
  PerformanceMonitorConfig config;
  const std::optional<std::string> text = Content::Read("Configs/PerformanceMonitorConfig.json");
  return text && FromJson(*text, config) ? std::optional(config) : std::nullopt;
}

void PerformanceMonitorConfig::ApplyProfile(ThresholdProfile p) {
  using Thresholds = std::tuple<float, float, float, float>;
  // The rows follow the order of ThresholdProfile and the columns that of the std::tie below, so
  // Mobile sets 30, 24, 100 and 33.3.
  constexpr Thresholds kProfiles[] = {{30, 24, 100, 33.3f}, {55, 45, 200, 16.7f}, {60, 50, 150, 16.7f}};
  profile = p;
  // A value outside the table is still stored as the profile, but the thresholds stay as they
  // were.
  if (!HasIndex(kProfiles, static_cast<int>(p))) return;
  std::tie(minAverageFPS, minOnePercentLow, maxHeapMB, maxFrameTimeMs) = kProfiles[static_cast<int>(p)];
}

}  // namespace qv
