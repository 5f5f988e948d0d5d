#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

inline float ToKilobytes(int64_t bytes) { return static_cast<float>(bytes) / 1024; }
inline float ToMegabytes(int64_t bytes) { return ToKilobytes(bytes) / 1024; }

/// What one measured run collects. A figure derived from no samples is 0.
struct PerformanceMetrics {
  std::string TestName;
  /// The local start time, with its offset from UTC.
  std::string Timestamp;

  std::vector<float> FPSSamples;
  std::vector<float> FrameTimesMs;
  std::vector<int64_t> HeapSamples;
  /// The heap's growth in each frame that grew it.
  std::vector<int64_t> GCAllocPerFrame;

  int64_t StartHeapBytes = 0;
  int64_t EndHeapBytes = 0;
  int64_t PeakHeapBytes = 0;
  int64_t TotalGCAllocBytes = 0;
  int GCCollectionCount = 0;

  float AverageFPS() const;
  float MinFPS() const;
  float MaxFPS() const;
  float OnePercentLow() const { return GetPercentileLow(0.01f); }
  float ZeroOnePercentLow() const { return GetPercentileLow(0.001f); }
  /// The mean of that fraction of the slowest samples, and of at least one.
  float GetPercentileLow(float percentile) const;
  float AvgFrameTimeMs() const;
  float MaxFrameTimeMs() const;
  float AvgGCPerFrame() const;
  int64_t HeapDeltaBytes() const { return EndHeapBytes - StartHeapBytes; }

  std::string GetSummary() const;
};

}  // namespace qv
