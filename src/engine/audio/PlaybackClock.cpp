#include "engine/audio/PlaybackClock.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr double kWindow = 0.5;
constexpr double kSmoothingTime = 0.25;
/// A change this large is no jitter: the device has stood still, and the clock follows at once.
constexpr double kBreak = 0.1;

}  // namespace

bool PlaybackClock::OnRequest(double now, double mixTime, double length) {
  const double lead = mixTime - now;
  // Later than the most punctual request by all that was queued.
  const bool hasRunDry = lead < lead_ - latency_;
  const bool hasStoodStill = lead < lead_ - kBreak;
  if (hasStoodStill || now - windowStart_ >= kWindow) {
    previousBestLead_ = hasStoodStill ? kUnknown : bestLead_;
    bestLead_ = kUnknown;
    windowStart_ = now;
  }
  bestLead_ = std::max(bestLead_, lead);
  lead_ = std::max(bestLead_, previousBestLead_);
  mixed_ = mixTime + length;
  return hasRunDry;
}

double PlaybackClock::Read(double now) {
  const double mixed = mixed_;
  const double lead = lead_;
  if (lead == kUnknown) return reading_;

  if (!smoothedLead_ || std::abs(lead - *smoothedLead_) > kBreak) smoothedLead_ = lead;
  *smoothedLead_ += (lead - *smoothedLead_) * std::min(1.0, (now - lastReadAt_) / kSmoothingTime);
  lastReadAt_ = now;
  reading_ = std::max(reading_, std::min(now + *smoothedLead_ - latency_, mixed));
  return reading_;
}

}  // namespace qv
