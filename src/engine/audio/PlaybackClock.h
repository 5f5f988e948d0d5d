#pragma once

#include <atomic>
#include <limits>
#include <optional>

namespace qv {

/// Turns a device's uneven requests for buffers into a steady reading of how much of the mix has been heard.
///
/// A request can come late but not early, so of the recent requests the most punctual one tells where the device is.
/// All values are seconds; `now` comes from one steady clock on both threads.
class PlaybackClock {
 public:
  /// `latency` lies between a punctual request and the moment its first frame is heard.
  explicit PlaybackClock(double latency) : latency_(latency) {}

  /// On the device's thread: it asks for the mix from `mixTime` on, `length` of it. True when it asks so late that
  /// it must have run dry meanwhile.
  bool OnRequest(double now, double mixTime, double length);
  /// On the main thread. Never steps back, and never passes what has been mixed.
  double Read(double now);

 private:
  static constexpr double kUnknown = -std::numeric_limits<double>::infinity();

  const double latency_;
  std::atomic<double> lead_ = kUnknown;  ///< The mix's time less the steady clock's.
  std::atomic<double> mixed_ = 0;

  double windowStart_ = kUnknown;
  double bestLead_ = kUnknown;
  double previousBestLead_ = kUnknown;

  std::optional<double> smoothedLead_;
  double lastReadAt_ = 0;
  double reading_ = 0;
};

}  // namespace qv
