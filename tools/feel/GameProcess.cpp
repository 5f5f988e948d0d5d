/*
 * Runs the game as a child process whose output and error share one pipe, drained line by line on
 * a thread until the pipe closes. That thread stores judged presses under a lock, which the
 * accessors take as well. Processor time is read from /proc for the process or its threads, and
 * two such snapshots are subtracted and summed by kind of thread. Once the child's end has been
 * noticed its id becomes -1, so no later signal can reach a stranger with the same number.
 */
#include "feel/GameProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace qv::feel {
namespace {

constexpr auto kPatienceToEnd = std::chrono::seconds(5);
/// What stands between a pool's name and a worker's number.
constexpr std::string_view kNumberMarks = "-_:$# ";

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The user and system time in a `stat` file of /proc.
double StatCpuSeconds(const std::string& path) {
  const std::string text = ReadFile(path);
  // Searching from the end finds the closing bracket even if the name holds one too. An unreadable
  // file gives empty text, and so 0 seconds.
  const std::size_t nameEnd = text.rfind(')');
  if (nameEnd == std::string::npos) return 0;
  // The name, in brackets, may hold spaces; the fields after it are the 14th and 15th from the start.
  std::istringstream fields(text.substr(nameEnd + 2));
  std::string field;
  double ticks = 0;
  // Reading begins at field 3, since the id and name are already passed. At 100 ticks a second,
  // 250 user and 50 system ticks make 3 seconds.
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index >= 14) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

std::optional<Judged> ReadJudged(const std::string& line) {
  const std::size_t start = line.find("Judged lane ");
  if (start == std::string::npos) return std::nullopt;
  std::istringstream words(line.substr(start));
  std::string judgedWord, laneWord, noteWord, atWord;
  Judged judged;
  // The search above has already vouched for the first two words, so only the later two are
  // compared. A missing or malformed number fails the stream.
  if (!(words >> judgedWord >> laneWord >> judged.lane >> noteWord >> judged.noteTime >> atWord >> judged.songSeconds >>
        judged.grade) ||
      noteWord != "note" || atWord != "at") {
    return std::nullopt;
  }
  return judged;
}

GameProcess::GameProcess(const std::vector<std::string>& command, const std::string& logPath) {
  int pipes[2];
  if (command.empty() || pipe(pipes) != 0) throw std::runtime_error("cannot start the game");
  id_ = fork();
  if (id_ == 0) {
    dup2(pipes[1], STDERR_FILENO);
    dup2(pipes[1], STDOUT_FILENO);
    close(pipes[0]);
    close(pipes[1]);
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    // No search path is used, so the first argument must be the program's path.
    execv(arguments[0], arguments.data());
    // Reached only if the program could not be run. Leaving this way skips the exit handlers and
    // buffered output copied from the parent.
    std::_Exit(127);
  }
  // While the parent held this end open, the reader would never meet the end of the pipe.
  close(pipes[1]);
  if (id_ < 0) {
    close(pipes[0]);
    throw std::runtime_error("cannot start the game");
  }
  reader_ = std::thread([this, pipe = pipes[0], logPath] { Read(pipe, logPath); });
}

GameProcess::~GameProcess() {
  End();
  // The join must follow End, as the reader waits for lines while the game keeps the pipe open.
  if (reader_.joinable()) reader_.join();
}

void GameProcess::Read(int pipe, std::string logPath) {
  FILE* stream = fdopen(pipe, "r");
  std::ofstream log;
  if (!logPath.empty()) log.open(logPath);
  char* buffer = nullptr;
  std::size_t capacity = 0;
  while (getline(&buffer, &capacity, stream) > 0) {
    const std::string line(buffer);
    if (log.is_open()) log << line << std::flush;
    // Parsed before the lock is taken, so callers wait only for the short update.
    const std::optional<Judged> judged = ReadJudged(line);
    const std::scoped_lock lock(lock_);
    hasLogged_ = true;
    if (judged) judged_.push_back(*judged);
  }
  free(buffer);
  fclose(stream);
}

bool GameProcess::HasLogged() const {
  const std::scoped_lock lock(lock_);
  return hasLogged_;
}

std::vector<Judged> GameProcess::JudgedPresses() const {
  const std::scoped_lock lock(lock_);
  return judged_;
}

bool GameProcess::IsRunning() {
  // Zero means still running; any other answer means the child was reaped here or cannot be waited
  // for.
  if (id_ > 0 && waitpid(id_, nullptr, WNOHANG) != 0) id_ = -1;
  return id_ > 0;
}

double GameProcess::CpuSeconds() const { return StatCpuSeconds("/proc/" + std::to_string(id_) + "/stat"); }

ThreadTimes GameProcess::ThreadSeconds() const {
  ThreadTimes times;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(id_) + "/task", error)) {
    const pid_t thread = std::stoi(task.path().filename().string());
    std::string name = ReadFile(task.path() / "comm");
    if (!name.empty() && name.back() == '\n') name.pop_back();
    const std::string kind = thread == id_ ? "main thread" : ThreadKind(name);
    times[thread] = {kind, StatCpuSeconds(task.path() / "stat")};
  }
  return times;
}

std::string ThreadKind(const std::string& name) {
  // For "llvmpipe-12" this is 9, just past the mark, and the first 8 characters are returned. A
  // name like "worker3" has no mark and stays whole.
  const std::size_t digits = name.find_last_not_of("0123456789") + 1;
  if (digits == name.size() || digits < 2 || kNumberMarks.find(name[digits - 1]) == std::string_view::npos) return name;
  return name.substr(0, digits - 1);
}

std::vector<ThreadTime> SpentByKind(const ThreadTimes& before, const ThreadTimes& after) {
  std::vector<ThreadTime> kinds;
  for (const auto& [thread, time] : after) {
    const auto earlier = before.find(thread);
    const double spent = time.seconds - (earlier != before.end() ? earlier->second.seconds : 0);
    const auto kind = std::ranges::find(kinds, time.kind, &ThreadTime::kind);
    if (kind == kinds.end()) {
      kinds.push_back({time.kind, spent});
    } else {
      kind->seconds += spent;
      ++kind->threads;
    }
  }
  std::ranges::sort(kinds, std::ranges::greater{}, &ThreadTime::seconds);
  return kinds;
}

void GameProcess::End() {
  if (id_ <= 0) return;
  kill(id_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kPatienceToEnd;
  while (waitpid(id_, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(id_, SIGKILL);
      // SIGKILL cannot be caught, so this wait may block; it also reaps the child.
      waitpid(id_, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Makes a second call, such as the destructor's, return at once.
  id_ = -1;
}

}  // namespace qv::feel
