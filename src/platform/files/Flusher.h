#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace qv {

/// Runs slow flushes off the frame loop, one at a time. A job that has not begun gives way to a newer one.
class Flusher {
 public:
  Flusher();
  /// Finishes the work in hand.
  ~Flusher();

  void Post(std::function<void()> job);
  void Wait();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> next_;
  bool isBusy_ = false;
  bool isEnding_ = false;
  std::thread thread_;
};

}  // namespace qv
