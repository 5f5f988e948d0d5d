/*
 * Sends each line to the standard error stream, if enabled, and to the registered listeners, one
 * line at a time under a single mutex.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace qv {
namespace {

std::atomic<bool> isEnabled = true;
// Recursive, so that a listener may itself write to the log from its sink without a deadlock.
std::recursive_mutex mutex;
std::vector<const Log::Listener*> listeners;

const char* Prefix(Log::Level level) {
  return level == Log::Level::Error ? "error: " : level == Log::Level::Warning ? "warning: " : "";
}

}  // namespace

Log::Listener::Listener(Sink sink) : sink_(std::move(sink)) {
  const std::scoped_lock lock(mutex);
  listeners.push_back(this);
}

Log::Listener::~Listener() {
  // Waits for a line being written on another thread, which may still be calling this sink.
  const std::scoped_lock lock(mutex);
  std::erase(listeners, this);
}

void Log::Write(Level level, std::string_view line) {
  const std::scoped_lock lock(mutex);
  if (isEnabled) std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
  for (const Listener* listener : listeners) listener->sink_(level, line);
}

bool Log::IsEnabled() { return isEnabled; }
void Log::SetEnabled(bool enabled) { isEnabled = enabled; }

}  // namespace qv
