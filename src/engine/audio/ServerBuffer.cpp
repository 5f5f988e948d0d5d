#include "engine/audio/ServerBuffer.h"

#include <algorithm>
#include <utility>

namespace qv {
namespace {

/// A request that leaves less than this in the buffer finds it nearly empty. Requests come in whole numbers of the
/// server's own steps, so this is one request and a half.
constexpr double kNearlyDrySeconds = 1.5 * ServerBuffer::kRequestSeconds;

}  // namespace

bool ServerBuffer::OnRequest(double seconds) {
  if (seconds_ - seconds >= kNearlyDrySeconds) {
    isSettled_ = true;
    return false;
  }
  return std::exchange(isSettled_, false) && Grow();
}

bool ServerBuffer::OnDropOut() {
  isSettled_ = false;
  return Grow();
}

bool ServerBuffer::Grow() {
  if (seconds_ >= kLongestSeconds) return false;
  seconds_ = std::min(kLongestSeconds, seconds_ + kStepSeconds);
  return true;
}

}  // namespace qv
