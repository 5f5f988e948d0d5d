/*
 * Runs a measuring session over a shared metrics record: `StartSampling` calls `Begin`, a routine
 * then calls `Sample` at each interval, and `StopSampling` calls `End` on the same record. The
 * concrete samplers supply only these hooks, which append to the record's lists or set its start,
 * peak and end figures. Memory samplers read the heap through `MemoryStats`.
 */
#include "monitor/samplers/Samplers.h"

#include "monitor/samplers/MemoryStats.h"

namespace qv {

float CurrentFrameRate() { return Time::RealDelta() > 0 ? 1 / Time::RealDelta() : 0; }

void Sampler::StartSampling(std::shared_ptr<PerformanceMetrics> metrics, float interval) {
  // Ends a session still running, so that its closing figures go to its own record before
  // `_metrics` is replaced.
  StopSampling();
  _metrics = std::move(metrics);
  Begin(*_metrics);
  _routine = StartRoutine(Loop(interval));
}

void Sampler::StopSampling() {
  _routine.Stop();
  // `_metrics` is emptied before `End` runs, so a second stop, or one without a start, does
  // nothing here. The routine is stopped first because `Loop` dereferences `_metrics`.
  if (const auto metrics = std::exchange(_metrics, nullptr)) End(*metrics);
}

Routine Sampler::Loop(float interval) {
  while (true) {
    Sample(*_metrics);
    co_await RealSeconds(interval);
  }
}

void FPSSampler::Sample(PerformanceMetrics& metrics) {
  metrics.FPSSamples.push_back(CurrentFrameRate());
  metrics.FrameTimesMs.push_back(Time::RealDelta() * 1000);
}

void MemorySampler::Begin(PerformanceMetrics& metrics) {
  metrics.PeakHeapBytes = metrics.StartHeapBytes = MemoryStats::HeapUsed();
}

void MemorySampler::Sample(PerformanceMetrics& metrics) {
  metrics.HeapSamples.push_back(MemoryStats::HeapUsed());
  metrics.PeakHeapBytes = std::max(metrics.PeakHeapBytes, metrics.HeapSamples.back());
}

void MemorySampler::End(PerformanceMetrics& metrics) { metrics.EndHeapBytes = MemoryStats::HeapUsed(); }

void GCSampler::Begin(PerformanceMetrics&) {
  _gcCountAtStart = MemoryStats::TotalCollections();
  _allocAtStart = MemoryStats::HeapUsed();
  previous_.reset();
}

void GCSampler::Sample(PerformanceMetrics& metrics) {
  const int64_t total = MemoryStats::HeapUsed();
  // Only growth is recorded: readings of 100, 150, 120 and 130 add 50 and 10. The first reading
  // after `Begin` has nothing to be compared with.
  if (previous_ && total > *previous_) metrics.GCAllocPerFrame.push_back(total - *previous_);
  previous_ = total;
}

void GCSampler::End(PerformanceMetrics& metrics) {
  // This is the net change, so it is negative when the heap ends smaller than it began.
  metrics.TotalGCAllocBytes = MemoryStats::HeapUsed() - _allocAtStart;
  metrics.GCCollectionCount = MemoryStats::TotalCollections() - _gcCountAtStart;
}

}  // namespace qv
