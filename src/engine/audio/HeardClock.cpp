#include "engine/audio/HeardClock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qv {
namespace {

/// Reports a little off the line are evened out over this time, which is short beside a change of speed.
constexpr double kSmoothingTime = 0.05;
/// A change this large is no wobble of the reports: the device has stood still, or jumped, and the clock follows at
/// once.
constexpr double kBreak = 0.001;
constexpr double kWindow = 0.25;
/// With no report for this long the device has stopped, and so does the clock.
constexpr double kLongestGuess = 0.03;

}  // namespace

void HeardClock::OnHeard(double now, double heard, bool isPlaying) {
  const double lead = heard - now;
  const double least = std::min(leastLead_, previousLeastLead_);
  // What was heard while it stood still says nothing of where it is once it plays.
  const bool startsOver = lead < least - kBreak || isPlaying != std::exchange(wasPlaying_, isPlaying);
  if (startsOver || now - windowStart_ >= kWindow) {
    previousLeastLead_ = startsOver ? kNone : leastLead_;
    leastLead_ = kNone;
    windowStart_ = now;
  }
  leastLead_ = std::min(leastLead_, lead);
  heard = now + std::min(leastLead_, previousLeastLead_);

  const std::uint32_t sequence = sequence_.load(std::memory_order_relaxed);
  sequence_.store(sequence + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  reportAt_.store(now, std::memory_order_relaxed);
  reportHeard_.store(heard, std::memory_order_relaxed);
  isPlaying_.store(isPlaying, std::memory_order_relaxed);
  sequence_.store(sequence + 2, std::memory_order_release);
}

std::optional<HeardClock::Report> HeardClock::Latest() const {
  for (;;) {
    const std::uint32_t before = sequence_.load(std::memory_order_acquire);
    if (before == 0) return std::nullopt;
    const Report report{reportAt_.load(std::memory_order_relaxed), reportHeard_.load(std::memory_order_relaxed),
                        isPlaying_.load(std::memory_order_relaxed)};
    std::atomic_thread_fence(std::memory_order_acquire);
    if (before % 2 == 0 && sequence_.load(std::memory_order_relaxed) == before) return report;
  }
}

double HeardClock::Read(double now) {
  const double mixed = mixed_.load(std::memory_order_relaxed);
  const std::optional<Report> report = Latest();
  if (!report) return reading_;

  const double lead = report->heard - report->at;
  if (!smoothedLead_ || std::abs(lead - *smoothedLead_) > kBreak) smoothedLead_ = lead;
  *smoothedLead_ += (lead - *smoothedLead_) * std::clamp((now - lastReadAt_) / kSmoothingTime, 0.0, 1.0);
  lastReadAt_ = now;

  // While the device stands still there is nothing to guess.
  const double guess = report->isPlaying ? std::min(now, report->at + kLongestGuess) + *smoothedLead_ : report->heard;
  reading_ = std::max(reading_, std::min(guess, mixed));
  return reading_;
}

}  // namespace qv
