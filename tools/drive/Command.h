#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/Arguments.h"
#include "drive/Failure.h"
#include "drive/Session.h"

// The driver is extended by defining constants of the types below in any file of this folder:
//
//   const Command kWait({"wait", "S", [](Session& session, Arguments& args) { session.Wait(args.Seconds()); }});

namespace qv::drive {

/// Constructing one adds `entry` to the list of its kind.
template <class Entry>
struct Registered {
  explicit Registered(Entry entry) { All().push_back(std::move(entry)); }

  static std::vector<Entry>& All() {
    static std::vector<Entry> entries;
    return entries;
  }
};

enum class CommandKind {
  /// Starts the game if it is not running yet.
  Plain,
  /// The same, and is something that the player does.
  Input,
  /// Does not start the game, so it can lead a script. See `Session::OnceReady`.
  SetUp,
  /// The same, and describes the outside world, so it still holds after a `restart`.
  World,
};

struct CommandEntry {
  /// One word or more, such as "set online".
  std::string name;
  std::string usage;
  std::function<void(Session&, Arguments&)> run;
  CommandKind kind = CommandKind::Plain;
};
using Command = Registered<CommandEntry>;

struct Finding {
  bool holds = false;
  /// What was there instead, where the screen does not tell.
  std::string detail;
};
using Probe = std::function<Finding()>;

/// A condition of `until` and `expect`, which also take it with "no" in front.
struct ConditionEntry {
  std::string name;
  std::string usage;
  std::function<Probe(Session&, Arguments&)> parse;
};
using Condition = Registered<ConditionEntry>;

enum class Moment {
  /// The platform stands and no scene is loaded yet.
  BeforeStart,
  AfterFrame,
  BeforeInputCommand,
};

struct HookEntry {
  Moment moment;
  std::function<void(Session&)> run;
};
using Hook = Registered<HookEntry>;

void RunHooks(Moment moment, Session& session);

/// Takes the command's name off `args`; fails when there is no such command.
const CommandEntry& TakeCommand(Arguments& args);
/// Takes a whole condition off `args`.
Probe TakeCondition(Session& session, Arguments& args);
/// Every command and condition with its arguments, one a line.
std::string DescribeCommands();

}  // namespace qv::drive
