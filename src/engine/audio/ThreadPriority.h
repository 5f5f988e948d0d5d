#pragma once

#include <string>

namespace qv {

/// How far the system let a thread of ours jump the queue.
enum class ThreadPriority { Ordinary, Nicer, RealTime };

/// Asks for real-time scheduling at a modest priority for the calling thread, else for a lower nice value. Allocates
/// nothing, so that the mixing thread may call it.
ThreadPriority RaiseThisThreadsPriority();
/// For the log: "real-time (round robin, 10)", say.
std::string Describe(ThreadPriority priority);

}  // namespace qv
