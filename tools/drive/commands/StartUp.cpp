/*
 * Sets the state of the network, types into the debug console and tells when the loading scene has
 * gone. The two network settings are handed to OnceReady, while the console command does its own
 * waiting. After a frame, a hook slows the run to real time for as long as a request is open.
 */
#include <chrono>
#include <thread>

#include "drive/Arguments.h"
#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/core/Enum.h"
#include "game/app/LoadingScene.h"
#include "game/app/console/DebugConsole.h"
#include "platform/Platform.h"
#include "platform/net/Network.h"

namespace qv::drive {
namespace {

void SetOnline(Session& session, Arguments& args) {
  // The word is read while the lambda is made, not when it runs. For "off", isOnline is false and
  // so isCutOff becomes true.
  session.OnceReady([isOnline = args.OnOrOff()] { Platform::Get().Net().isCutOff = !isOnline; });
}

void SetDownloads(Session& session, Arguments& args) {
  const std::string word = args.Text();
  const std::optional<DownloadMode> mode = ParseEnum<DownloadMode>(word);
  // An unknown word stops here, which is what lets the callback below dereference the mode.
  if (!mode) Fail("expected ok, stall or fail, not {}", word);
  session.OnceReady([mode] { Platform::Get().Net().downloadMode = *mode; });
}

/// A real server answers in real time, so the game's time-outs must not run ahead of it.
void KeepPaceWithServer(Session& session) {
  if (Platform::Get().Net().HasOpenRequests()) {
    std::this_thread::sleep_for(std::chrono::duration<double>(session.FrameSeconds()));
  }
}

void TypeInConsole(Session& session, Arguments& args) {
  constexpr double kStartUpSeconds = 30;
  const std::string line = args.Text();
  session.WaitUntil([] { return !LoadingScene::IsShowing(); }, kStartUpSeconds);
  DebugConsole* console = DebugConsole::OfDebugObjects();
  if (!console) Fail("only a tester has the console (--tester)");
  // The complaint is passed as an argument, not as the format, so braces in it are printed as they
  // are.
  if (const std::optional<std::string> complaint = console->Submit(line)) Fail("{}", *complaint);
  // Gives the game a frame to act on the line before the next command.
  session.Step();
}

Probe Started(Session&, Arguments&) {
  return [] { return Finding{.holds = !LoadingScene::IsShowing()}; };
}

const Command kSetOnline({"set online", "on|off", SetOnline, CommandKind::World});
const Command kSetDownloads({"set downloads", "ok|stall|fail", SetDownloads, CommandKind::World});
const Command kConsole({"console", "\"LINE\"", TypeInConsole, CommandKind::Input});
const Condition kStarted({"started", "", Started});
const Hook kPace({Moment::AfterFrame, KeepPaceWithServer});

}  // namespace
}  // namespace qv::drive
