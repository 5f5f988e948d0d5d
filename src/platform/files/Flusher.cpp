/*
 * One thread takes jobs from a single slot under the mutex; `Post` overwrites the slot, and one
 * condition variable wakes both the thread and callers of `Wait`.
 */
#include "platform/files/Flusher.h"

#include <utility>

namespace qv {

Flusher::Flusher() : thread_(&Flusher::Run, this) {}

Flusher::~Flusher() {
  {
    const std::lock_guard lock(mutex_);
    isEnding_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Flusher::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    next_ = std::move(job);
  }
  changed_.notify_all();
}

void Flusher::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !next_ && !isBusy_; });
}

void Flusher::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return next_ || isEnding_; });
    // The slot is looked at before `isEnding_`, so a job already posted still runs.
    if (!next_) return;
    const std::function<void()> job = std::exchange(next_, nullptr);
    isBusy_ = true;
    lock.unlock();
    job();
    lock.lock();
    isBusy_ = false;
    changed_.notify_all();
  }
}

}  // namespace qv
