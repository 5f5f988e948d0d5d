/*
 * Turns an alert into text and writes it to the engine log or to a file. Both methods are reached
 * through Send in the base class, which has already checked that the channel is on.
 */
#include "monitor/alerts/Channels.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/files/FileStore.h"

namespace qv {

void EditorConsoleChannel::Deliver(const PerformanceNotification& n) {
  const Log::Level level = n.Severity == NotificationSeverity::Critical  ? Log::Level::Error
                           : n.Severity == NotificationSeverity::Warning ? Log::Level::Warning
                                                                         : Log::Level::Info;
  Log::Write(level,
             fmt::format("[PerformanceMonitor] {} {}\n{}\nTest: {} | Rule: {} | Current: {:.2f} | Previous: {:.2f}",
                         n.GetIcon(), n.Title, n.Message, n.TestName, n.RuleName, n.CurrentValue, n.PreviousValue));
}

void FileLogChannel::Deliver(const PerformanceNotification& n) {
  // Formatted first so that the sign can be read off the text: 12.5 becomes +12.5%, while -8.0
  // brings its own minus.
  const std::string delta = FormatFixed(n.DeltaPercent(), 1);
  const std::string block = fmt::format(
      "[{}] {} {}\n"
      "  Message  : {}\n"
      "  Test     : {}\n"
      "  Rule     : {}\n"
      "  Current  : {:.2f}\n"
      "  Previous : {:.2f}\n"
      "  Delta    : {}{}%\n"
      "  --------\n",
      n.CreatedAt.ToString("yyyy-MM-dd HH:mm:ss"), n.GetIcon(), n.Title, n.Message, n.TestName, n.RuleName,
      n.CurrentValue, n.PreviousValue, delta.starts_with('-') ? "" : "+", delta);
  // The exception is how a failed write reaches the engine, which logs it and goes on with the
  // next channel.
  if (!Platform::Get().Files().Append(_logPath, block)) throw std::runtime_error("cannot write " + _logPath);
}

}  // namespace qv
