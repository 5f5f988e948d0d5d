/*
 * Holds the monitor's settings as plain fields with defaults, so that a default-constructed object
 * is usable as it stands. The monitor reads the sample intervals from it, and the alert builder
 * copies limits and switches out of it into rules and channels.
 */
#pragma once

#include <optional>

#include "engine/core/Fields.h"

namespace qv {

// The order matters, because ApplyProfile uses the numeric value as a row index into its presets.
enum class ThresholdProfile { Mobile, Desktop, Console };

/// The monitor's settings. Channels and rules are fixed when the monitor is made; the intervals are read at every run.
struct PerformanceMonitorConfig {
  /// The packed settings, if there are any.
  static std::optional<PerformanceMonitorConfig> Load();

  /// Presets the four main thresholds for a class of device.
  void ApplyProfile(ThresholdProfile p);
  void ApplyMobile() { ApplyProfile(ThresholdProfile::Mobile); }
  void ApplyDesktop() { ApplyProfile(ThresholdProfile::Desktop); }
  void ApplyConsole() { ApplyProfile(ThresholdProfile::Console); }

  // Setting or loading this field alone changes no threshold; only ApplyProfile does both. The
  // four thresholds that it presets start out with the Desktop values.
  ThresholdProfile profile = ThresholdProfile::Desktop;
  float minAverageFPS = 55;
  float minOnePercentLow = 45;
  float minZeroOnePercent = 30;
  float maxHeapMB = 200;
  float maxDeltaPerTestMB = 10;
  float maxAllocPerFrameBytes = 4096;
  int maxCollectionsPerTest = 2;
  float maxFrameTimeMs = 16.7f;

  /// In seconds.
  float fpsSampleInterval = 0.05f;
  float memorySampleInterval = 0.2f;

  bool enableConsoleChannel = true;
  bool enableFileLogChannel = true;
  bool enableBadgeChannel = true;

  bool enableFPSDropRule = true;
  // Keep this above the warning limit, since the rule tests it first. With 15 and 8, a fall from
  // 100 to 90 FPS is a warning.
  float fpsCriticalDropPercent = 15;
  float fpsWarningDropPercent = 8;
  bool enableMemoryLeakRule = true;
  float memoryCriticalGrowthMB = 20;
  float memoryWarningGrowthMB = 8;
  bool enableGCSpikeRule = true;
  int gcCriticalCollections = 5;
  int gcWarningCollections = 3;
  bool enableFrameTimeRule = true;
  float frameCriticalMaxMs = 33.3f;
  float frameWarningMaxMs = 20;
  bool enableRegressionRule = true;
  int regressionMetricThreshold = 2;

  // A new setting must be listed here too, or reading the JSON leaves it at its default.
  QV_FIELDS(profile, minAverageFPS, minOnePercentLow, minZeroOnePercent, maxHeapMB, maxDeltaPerTestMB,
            maxAllocPerFrameBytes, maxCollectionsPerTest, maxFrameTimeMs, fpsSampleInterval, memorySampleInterval,
            enableConsoleChannel, enableFileLogChannel, enableBadgeChannel, enableFPSDropRule, fpsCriticalDropPercent,
            fpsWarningDropPercent, enableMemoryLeakRule, memoryCriticalGrowthMB, memoryWarningGrowthMB,
            enableGCSpikeRule, gcCriticalCollections, gcWarningCollections, enableFrameTimeRule, frameCriticalMaxMs,
            frameWarningMaxMs, enableRegressionRule, regressionMetricThreshold)
};

}  // namespace qv
