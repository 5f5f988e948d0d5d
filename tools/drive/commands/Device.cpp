/*
 * Adds set-up commands for the clock, the focus and the pause, which work both before the game
 * starts and while it runs.
 */
#include "drive/Command.h"
#include "game/app/Application.h"

namespace qv::drive {
namespace {

void SetClock(Session& session, Arguments& args) {
  const std::string text = args.Text();
  const DateTime time = ParseTime(text);
  if (!session.IsRunning()) {
    // Already parsed above, so a bad time fails on this line and not later at start-up.
    session.options.clock = text;
    return;
  }
  const double seconds = time.SecondsSince(session.UtcNow());
  if (seconds < 0) Fail("a running clock only moves forward, and it is {}", session.UtcNow().ToString());
  // The jump is played as a suspension of that length, and one frame follows to let the game
  // respond to it.
  session.Game().Suspend(seconds);
  session.Step();
}

void SetFocus(Session& session, Arguments& args) {
  // The argument is read now, as the closure is made; only the change itself may wait for
  // start-up.
  session.OnceReady([&session, hasFocus = args.OnOrOff()] { session.Game().SetFocus(hasFocus); });
}

void SetPaused(Session& session, Arguments& args) {
  session.OnceReady([&session, isPaused = args.OnOrOff()] { session.Game().SetPaused(isPaused); });
}

const Command kSetClock({"set clock", "ISO-TIME", SetClock, CommandKind::SetUp});
const Command kSetFocus({"set focus", "on|off", SetFocus, CommandKind::SetUp});
const Command kSetPaused({"set paused", "on|off", SetPaused, CommandKind::SetUp});

}  // namespace
}  // namespace qv::drive
