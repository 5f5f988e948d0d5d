#include "feel/GameProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace qv::feel {
namespace {

constexpr auto kPatienceToEnd = std::chrono::seconds(5);

}  // namespace

std::optional<Judged> ReadJudged(const std::string& line) {
  const std::size_t start = line.find("Judged lane ");
  if (start == std::string::npos) return std::nullopt;
  std::istringstream words(line.substr(start));
  std::string judgedWord, laneWord, noteWord, atWord;
  Judged judged;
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
    execv(arguments[0], arguments.data());
    std::_Exit(127);
  }
  close(pipes[1]);
  if (id_ < 0) {
    close(pipes[0]);
    throw std::runtime_error("cannot start the game");
  }
  reader_ = std::thread([this, pipe = pipes[0], logPath] { Read(pipe, logPath); });
}

GameProcess::~GameProcess() {
  End();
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
  if (id_ > 0 && waitpid(id_, nullptr, WNOHANG) != 0) id_ = -1;
  return id_ > 0;
}

double GameProcess::CpuSeconds() const {
  std::ifstream file("/proc/" + std::to_string(id_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name, in brackets, may hold spaces; the fields after it are the 14th and 15th from the start.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index >= 14) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void GameProcess::End() {
  if (id_ <= 0) return;
  kill(id_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kPatienceToEnd;
  while (waitpid(id_, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(id_, SIGKILL);
      waitpid(id_, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  id_ = -1;
}

}  // namespace qv::feel
