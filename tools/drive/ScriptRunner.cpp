/*
 * Works through a script one line at a time: RunScript notes the line as the one to blame, and
 * RunLine either handles it here or passes its text to the session. World commands are also
 * collected on the way, so that a restart can queue them again and hand the script, as JSON in a
 * memory file, to a fresh process image, where ReceiveScript reads it. An exception ends the run
 * with a report, while a fatal signal prints the notice prepared for the current line.
 */
#include "drive/ScriptRunner.h"

#include <execinfo.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "drive/Command.h"
#include "drive/View.h"
#include "engine/assets/Content.h"
#include "engine/core/Json.h"

namespace qv::drive {
namespace {

// Built before each line runs, because a signal handler must not allocate or format; ReportCrash
// only writes the finished bytes.
std::string crashNotice;

void ReportCrash(int signal) {
  constexpr int kMaxCalls = 32;
  void* calls[kMaxCalls];
  write(STDERR_FILENO, crashNotice.data(), crashNotice.size());
  backtrace_symbols_fd(calls, backtrace(calls, kMaxCalls), STDERR_FILENO);
  // With the default action back, raising the signal again lets the process still die of it, so
  // the parent sees a crash and not a normal exit.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

/// Leaves a sanitizer's own handlers in place: they tell more.
void CatchCrashes() {
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGTRAP}) {
    struct sigaction present{};
    if (sigaction(signal, nullptr, &present) == 0 && present.sa_handler == SIG_DFL) std::signal(signal, ReportCrash);
  }
}

void ReportFailure(Session& session, const Line& line, const std::exception& error) {
  fmt::print(stderr, "{}\n  failed: {}\n", line.Describe(), error.what());
  if (!session.IsRunning()) return;
  fmt::print(stderr, "{}", DescribeView());
  for (const std::string& logLine : session.RecentLog()) fmt::print(stderr, "  log {}\n", logLine);
}

/// A kill ends the script, so a line after it would pass unchecked. `restart` is the way to go on after one.
void ExpectNothingAfterKill(Script& script) {
  while (const std::optional<Line> next = script.NextWithoutWaiting()) {
    if (!Arguments(next->text).IsEmpty()) {
      Fail("{} comes after it, and would never run: a kill ends the script, and `restart` goes on after one",
           next->Describe());
    }
  }
}

[[noreturn]] void Kill(Session& session) {
  std::fflush(nullptr);
  // `_Exit` runs no destructors, so the folder that ~Session would remove has to go here.
  session.RemoveTemporaryFolder();
  std::_Exit(EXIT_SUCCESS);
}

/// A new process takes over, so that nothing is flushed or saved on the way out and no static state survives.
[[noreturn]] void Restart(Session& session, Script& script) {
  // Called for its side effect: a temporary folder that is not made yet is made now and noted in
  // the options, which the next line copies. Otherwise the new process would make a folder of its
  // own and find no data.
  session.DataFolder();
  script.options = session.options;
  script.options.clock = session.UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fff");
  ++script.options.seed;
  script.temporaryFolder = session.temporaryFolder;
  // Added in reverse at the end: world lines A, B land as B, A, so that taking lines from the back
  // runs A first, then B, then the rest of the script.
  script.pending.insert(script.pending.end(), script.world.rbegin(), script.world.rend());
  script.world.clear();

  const std::string state = ToJson(script);
  // Without the close-on-exec flag the descriptor stays open across `execl`. The reader opens it
  // anew through /proc, and so starts at the first byte although this process has written to the
  // end.
  const int descriptor = memfd_create("script", 0);
  std::fflush(nullptr);
  if (write(descriptor, state.data(), state.size()) == std::ssize(state)) {
    execl("/proc/self/exe", "quavelo-drive", kResumeOption, std::to_string(descriptor).c_str(), nullptr);
  }
  // Reached only after a short write or a failed `execl`, which does not return when it succeeds.
  Fail("cannot start a new process");
}

void RunLine(Session& session, Script& script, const Line& line) {
  Arguments args(line.text);
  if (args.IsEmpty()) return;
  if (session.options.verbose) fmt::print(stderr, "{}\n", line.Describe());
  if (args.Take("include")) {
    script.Include(args.Text(), line);
    args.ExpectEnd();
  } else if (args.Take("restart")) {
    args.ExpectEnd();
    Restart(session, script);
  } else if (args.Take("kill")) {
    args.ExpectEnd();
    ExpectNothingAfterKill(script);
    Kill(session);
  } else {
    // This parse uses up `args` just to learn the kind; the session gets the whole text and parses
    // it again.
    if (TakeCommand(args).kind == CommandKind::World) script.world.push_back(line);
    session.Run(line.text);
  }
}

}  // namespace

int RunScript(Script script) {
  CatchCrashes();
  Session session(script.options);
  session.temporaryFolder = script.temporaryFolder;
  Line line;
  try {
    while (const std::optional<Line> next = script.Next()) {
      line = *next;
      crashNotice = line.Describe() + "\n  crashed:\n";
      RunLine(session, script, line);
    }
    // A script of set-up commands alone has not started the game yet. Starting it here, inside the
    // `try`, applies the waiting changes and reports their failures.
    session.Game();
  } catch (const std::exception& error) {
    ReportFailure(session, line, error);
    return EXIT_FAILURE;
  }
  crashNotice = "crashed while shutting down:\n";
  return EXIT_SUCCESS;
}

Script ReceiveScript(int descriptor) {
  Script script;
  const std::optional<std::string> state = ReadWholeFile(fmt::format("/proc/self/fd/{}", descriptor));
  close(descriptor);
  if (!state || !FromJson(*state, script)) Fail("there is no script to resume");
  return script;
}

}  // namespace qv::drive
