#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::feel {

/// A block of the recording as it arrived: how many samples had come by then, and when, on CLOCK_MONOTONIC.
struct Arrival {
  std::int64_t samplesSoFar = 0;
  double seconds = 0;
};

/// Records a sound server's source in short blocks on a thread of its own, stamping each as it arrives.
class Recording {
 public:
  /// `source` is a sound server's name for it, such as a null sink's monitor. Throws when it cannot be opened.
  Recording(const std::string& source, int sampleRate, double longestSeconds);
  ~Recording();
  Recording(const Recording&) = delete;

  void Stop();
  /// One channel; the samples that have come so far are final.
  std::int64_t Count() const { return count_.load(std::memory_order_acquire); }
  const float* Samples() const { return samples_.data(); }
  std::vector<Arrival> Arrivals() const;
  int SampleRate() const { return sampleRate_; }

 private:
  void Record(void* stream);

  int sampleRate_;
  std::vector<float> samples_;
  std::atomic<std::int64_t> count_ = 0;
  std::atomic<bool> isStopping_ = false;
  mutable std::mutex arrivalsLock_;
  std::vector<Arrival> arrivals_;
  void* stream_ = nullptr;
  std::thread thread_;
};

double MonotonicSeconds();
/// Sleeps until that moment on CLOCK_MONOTONIC.
void SleepUntil(double seconds);

}  // namespace qv::feel
