#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/DriveOptions.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace qv {
class Application;
class Disk;
class OffscreenContext;
class Renderer;
}  // namespace qv

namespace qv::drive {

/// One run of the real game, without a window and on a virtual clock. Scripts, tests and benchmarks all play through
/// it:
///
///     drive::Session session;
///     session.Run("tap \"Play\"\n until screen UIGameplay");
///
/// Whatever fails throws `std::runtime_error`.
class Session {
 public:
  explicit Session(DriveOptions options = {});
  ~Session();

  /// Runs commands, one a line.
  void Run(std::string_view lines);

  /// Starts the game when first asked, so that set-up commands can come before.
  Application& Game();
  bool IsRunning() const { return game_ != nullptr; }
  /// Runs `change` now or, before start-up, as soon as the platform stands.
  void OnceReady(std::function<void()> change);
  /// Runs `change` now or, before start-up, in a short launch of its own that leaves nothing but its files.
  void InEarlierLaunch(std::function<void()> change);

  double FrameSeconds() const { return 1.0 / options.fps; }
  void Step() { Step(FrameSeconds()); }
  /// One frame of any length, to land a touch on an exact moment or to stall.
  void Step(double seconds);
  void Wait(double seconds);
  /// Steps until `isDone` holds; false when `timeout` seconds pass first.
  bool WaitUntil(const std::function<bool()>& isDone, double timeout);

  /// Opens a GL context when first asked.
  Renderer& GetRenderer();
  DateTime UtcNow() const;
  /// The game's latest log lines, also those written while its output was off.
  const std::deque<std::string>& RecentLog() const { return recentLog_; }

  /// The first line of the error log that tells of a real fault; empty while there is none.
  const std::string& FirstError() const { return firstError_; }

  /// The data folder, made now if it is to be a temporary one.
  const std::string& DataFolder();
  void RemoveTemporaryFolder();

  /// Read at start-up.
  DriveOptions options;
  /// Read at start-up; empty for the machine's own.
  std::shared_ptr<Disk> disk;
  /// Removed with the session.
  std::string temporaryFolder;

 private:
  void Start();
  void Hear(Log::Level level, std::string_view line);

  std::deque<std::string> recentLog_;
  std::string firstError_;
  Log::Listener logListener_;
  std::vector<std::function<void()>> earlierChanges_;
  std::vector<std::function<void()>> pendingChanges_;
  std::unique_ptr<OffscreenContext> context_;
  std::unique_ptr<Application> game_;
  std::unique_ptr<Renderer> renderer_;
};

/// Fails for text that is not an ISO date and time.
DateTime ParseTime(const std::string& text);

}  // namespace qv::drive
