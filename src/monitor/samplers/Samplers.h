#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "monitor/metrics/PerformanceMetrics.h"

namespace qv {

/// The rate of the current frame, or 0 for a frame that took no time.
float CurrentFrameRate();

/// Fills a run's record at intervals of real time. The first sample is taken at once.
class Sampler : public Component {
 public:
  /// An interval of 0 samples every frame.
  void StartSampling(std::shared_ptr<PerformanceMetrics> metrics, float interval = 0);
  void StopSampling();
  bool IsRunning() const { return _routine.IsRunning(); }

 protected:
  virtual void Begin(PerformanceMetrics& /*metrics*/) {}
  virtual void Sample(PerformanceMetrics& metrics) = 0;
  virtual void End(PerformanceMetrics& /*metrics*/) {}

 private:
  Routine Loop(float interval);

  std::shared_ptr<PerformanceMetrics> _metrics;
  RoutineHandle _routine;
};

class FPSSampler : public Sampler {
  void Sample(PerformanceMetrics& metrics) override;
};

class MemorySampler : public Sampler {
  void Begin(PerformanceMetrics& metrics) override;
  void Sample(PerformanceMetrics& metrics) override;
  void End(PerformanceMetrics& metrics) override;
};

class GCSampler : public Sampler {
  void Begin(PerformanceMetrics& metrics) override;
  void Sample(PerformanceMetrics& metrics) override;
  void End(PerformanceMetrics& metrics) override;

  int64_t _allocAtStart = 0;
  int _gcCountAtStart = 0;
  std::optional<int64_t> previous_;
};

}  // namespace qv
