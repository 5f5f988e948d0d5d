#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

namespace qv {

/// Follows a device that says which moment of the mix it is playing: the device's thread publishes what it heard when,
/// and the main thread reads on from the latest report without ever waiting for that thread.
///
/// A report that comes back slowly may overstate what was heard, never understate it, so of the recent reports the one
/// that puts the sound furthest behind the steady clock counts; a sound that falls behind at once has stood still.
///
/// All values are seconds; `now` comes from one steady clock on both threads.
class HeardClock {
 public:
  /// On the device's thread: `heard` of the mix had come out of the speaker at `now`, and more was coming out if
  /// `isPlaying`.
  void OnHeard(double now, double heard, bool isPlaying);
  /// On the device's thread: the mix has been made up to `mixed`.
  void OnMixed(double mixed) { mixed_.store(mixed, std::memory_order_relaxed); }
  /// On the main thread. Never steps back, stands still while the device does, and never passes what has been mixed.
  double Read(double now);

 private:
  static constexpr double kNone = std::numeric_limits<double>::infinity();

  struct Report {
    double at = 0;
    double heard = 0;
    bool isPlaying = false;
  };

  std::optional<Report> Latest() const;

  // A sequence lock: odd while the device's thread writes, so that the reader sees both halves of one report.
  std::atomic<std::uint32_t> sequence_ = 0;
  std::atomic<double> reportAt_ = 0;
  std::atomic<double> reportHeard_ = 0;
  std::atomic<bool> isPlaying_ = false;
  std::atomic<double> mixed_ = 0;

  // On the device's thread: the least lead of this window of reports and of the one before.
  double windowStart_ = 0;
  double leastLead_ = kNone;
  double previousLeastLead_ = kNone;
  bool wasPlaying_ = false;

  std::optional<double> smoothedLead_;  ///< What is heard less the steady clock, evened out over a few reports.
  double lastReadAt_ = 0;
  double reading_ = 0;
};

}  // namespace qv
