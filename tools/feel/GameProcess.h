#pragma once

#include <sys/types.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qv::feel {

/// One judged press as the game logs it for testers.
struct Judged {
  int lane = 0;
  double noteTime = 0;
  /// On the game's song clock.
  double songSeconds = 0;
  std::string grade;
};

/// "Judged lane 1 note 12.3450 at 12.3512 Perfect"; nothing for any other line.
std::optional<Judged> ReadJudged(const std::string& line);

/// The processor time of one thread, or of all the threads of one kind.
struct ThreadTime {
  std::string kind;
  double seconds = 0;
  int threads = 1;
};
/// By thread id.
using ThreadTimes = std::map<pid_t, ThreadTime>;

/// What a thread does, from its name: a pool's workers, such as "llvmpipe-3" and "llvmpipe-12", are one kind.
std::string ThreadKind(const std::string& name);
/// What each kind of thread spent from `before` to `after`, the most first. A thread that started between counts
/// from nothing; one that ended between is lost.
std::vector<ThreadTime> SpentByKind(const ThreadTimes& before, const ThreadTimes& after);

/// The game, started with these arguments, its standard error read line by line as it comes.
class GameProcess {
 public:
  /// Throws when it cannot be started. Its lines are copied to `logPath` unless that is empty.
  GameProcess(const std::vector<std::string>& command, const std::string& logPath);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;

  pid_t Id() const { return id_; }
  bool HasLogged() const;
  bool IsRunning();
  std::vector<Judged> JudgedPresses() const;
  /// The processor time of all its threads so far, in seconds.
  double CpuSeconds() const;
  /// Each thread's so far; the first is the "main thread".
  ThreadTimes ThreadSeconds() const;
  /// Asks it to end, and waits.
  void End();

 private:
  void Read(int pipe, std::string logPath);

  pid_t id_ = -1;
  mutable std::mutex lock_;
  bool hasLogged_ = false;
  std::vector<Judged> judged_;
  std::thread reader_;
};

}  // namespace qv::feel
