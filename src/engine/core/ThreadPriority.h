#pragma once

#include <string>

namespace qv {

/// How far the system let a thread of ours jump the queue.
struct ThreadPriority {
  bool isRealTime = false;
  /// Below 0 when the thread was let ahead of ordinary ones.
  int niceValue = 0;
};

/// For the mixing thread: real-time scheduling at a modest priority, else a nice value below the frame's, so that the
/// sound goes on however busy the picture is. Allocates nothing.
ThreadPriority RaiseMixingPriority();
/// For the thread that makes the frames, before the window opens: a lower nice value, which the renderer's workers
/// that it starts from then on inherit, so that a busy machine takes less from the picture.
ThreadPriority RaiseFramePriority();
/// For the log: "real-time priority 10 (round robin)", say.
std::string Describe(ThreadPriority priority);

}  // namespace qv
