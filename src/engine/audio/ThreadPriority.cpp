/*
 * Raises the calling thread's priority as far as the system allows, trying the strongest request
 * first, and words the result for the log.
 */
#include "engine/audio/ThreadPriority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fmt/format.h>

namespace qv {
namespace {

/// Above ordinary threads and most of the system's own, below the sound server's and the kernel's helpers.
constexpr int kRealTimePriority = 10;
constexpr int kNiceValue = -11;

}  // namespace

ThreadPriority RaiseThisThreadsPriority() {
  const sched_param wanted{.sched_priority = kRealTimePriority};
  // Returns an error number rather than setting `errno`; a refusal just leads on to the next
  // request.
  if (pthread_setschedparam(pthread_self(), SCHED_RR, &wanted) == 0) return ThreadPriority::RealTime;
  // On Linux a nice value belongs to a single thread, so the thread's id keeps the other threads
  // as they were.
  if (setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceValue) == 0) return ThreadPriority::Nicer;
  return ThreadPriority::Ordinary;
}

std::string Describe(ThreadPriority priority) {
  switch (priority) {
    case ThreadPriority::RealTime:
      return fmt::format("real-time priority {} (round robin)", kRealTimePriority);
    case ThreadPriority::Nicer:
      return fmt::format("a nice value of {}", kNiceValue);
    case ThreadPriority::Ordinary:
      break;
  }
  return "ordinary priority, as the system grants no more";
}

}  // namespace qv
