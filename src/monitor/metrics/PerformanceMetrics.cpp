/*
 * Derives averages, extremes and low percentiles from a run's samples, and puts the main ones into
 * a one-line summary. Nothing is cached: each call works through the samples again, so the figures
 * follow samples added later.
 */
#include "monitor/metrics/PerformanceMetrics.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Math.h"

namespace qv {
namespace {

template <class T>
float Mean(const std::vector<T>& samples) {
  // The start value 0.0 makes the sum a double, for byte counts as well as for fractions; an
  // integer 0 would cut off the fractions at each step.
  return samples.empty() ? 0
                         : static_cast<float>(std::accumulate(samples.begin(), samples.end(), 0.0) / Count(samples));
}

float Largest(const std::vector<float>& samples) { return samples.empty() ? 0 : std::ranges::max(samples); }

}  // namespace

float PerformanceMetrics::AverageFPS() const { return Mean(FPSSamples); }
float PerformanceMetrics::MinFPS() const { return FPSSamples.empty() ? 0 : std::ranges::min(FPSSamples); }
float PerformanceMetrics::MaxFPS() const { return Largest(FPSSamples); }
float PerformanceMetrics::AvgFrameTimeMs() const { return Mean(FrameTimesMs); }
float PerformanceMetrics::MaxFrameTimeMs() const { return Largest(FrameTimesMs); }
// Averages only the frames that grew the heap, so frames without growth do not lower it.
float PerformanceMetrics::AvgGCPerFrame() const { return Mean(GCAllocPerFrame); }

float PerformanceMetrics::GetPercentileLow(float percentile) const {
  // Sorts a copy, because FPSSamples must keep its order in time.
  std::vector<float> slowest = FPSSamples;
  std::ranges::sort(slowest);
  // Of 300 samples, 1% is the 3 lowest; of 40 it rounds to 0 and is raised to 1. With no samples,
  // the resize below leaves the list empty, and the mean is 0.
  const int count = std::max(RoundToInt(static_cast<float>(Count(slowest)) * percentile), 1);
  slowest.resize(std::min(count, Count(slowest)));
  return Mean(slowest);
}

std::string PerformanceMetrics::GetSummary() const {
  return fmt::format(
      "[{}] FPS Avg:{:.1f} Min:{:.1f} 1%:{:.1f} | Heap:{:.1f}MB Delta:{}KB | GC Collections:{} Avg/Frame:{:.0f}B | "
      "Frame Avg:{:.2f}ms Max:{:.2f}ms",
      TestName, AverageFPS(), MinFPS(), OnePercentLow(), ToMegabytes(EndHeapBytes),
      FormatFixed(ToKilobytes(HeapDeltaBytes()), 1), GCCollectionCount, AvgGCPerFrame(), AvgFrameTimeMs(),
      MaxFrameTimeMs());
}

}  // namespace qv
