#include "engine/core/ThreadPriority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fmt/format.h>

namespace qv {
namespace {

/// Above ordinary threads and most of the system's own, below PipeWire's and the kernel's helpers. PulseAudio's own
/// threads ask for 5 unless set otherwise, so there the mix goes before the server's.
constexpr int kRealTimePriority = 10;
/// The frame is let ahead of ordinary work, and the mixing thread, when it gets no real-time place, ahead of the frame.
constexpr int kFrameNiceValue = -15;
constexpr int kMixingNiceValue = -18;

ThreadPriority TakeNiceValue(int niceValue) {
  if (setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceValue) == 0) return {.niceValue = niceValue};
  return {};
}

}  // namespace

ThreadPriority RaiseMixingPriority() {
  const sched_param wanted{.sched_priority = kRealTimePriority};
  if (pthread_setschedparam(pthread_self(), SCHED_RR, &wanted) == 0) return {.isRealTime = true};
  return TakeNiceValue(kMixingNiceValue);
}

ThreadPriority RaiseFramePriority() { return TakeNiceValue(kFrameNiceValue); }

std::string Describe(ThreadPriority priority) {
  if (priority.isRealTime) return fmt::format("real-time priority {} (round robin)", kRealTimePriority);
  if (priority.niceValue < 0) return fmt::format("a nice value of {}", priority.niceValue);
  return "ordinary priority, as the system grants no more";
}

}  // namespace qv
