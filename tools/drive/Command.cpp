/*
 * Looks up commands and conditions by the names at the front of a script line, runs hooks, and
 * lists it all for the help. The entries come from constants that register themselves, so their
 * order across files is not fixed.
 */
#include "drive/Command.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace qv::drive {
namespace {

template <class Entry>
const Entry& TakeEntry(Arguments& args, std::string_view what) {
  for (const Entry& entry : Registered<Entry>::All()) {
    // The first entry whose words all match wins, so no name should be the beginning of another's.
    if (args.Take(entry.name)) return entry;
  }
  Fail("no such {}: {} (--help lists them)", what, args.Rest());
}

template <class Entry>
std::string Describe() {
  std::vector<std::string> lines;
  for (const Entry& entry : Registered<Entry>::All()) lines.push_back("  " + entry.name + " " + entry.usage + "\n");
  std::ranges::sort(lines);
  return Join(lines, "");
}

}  // namespace

void RunHooks(Moment moment, Session& session) {
  for (const HookEntry& hook : Hook::All()) {
    if (hook.moment == moment) hook.run(session);
  }
}

const CommandEntry& TakeCommand(Arguments& args) { return TakeEntry<CommandEntry>(args, "command"); }

Probe TakeCondition(Session& session, Arguments& args) {
  const bool isNegated = args.Take("no");
  // The condition is parsed once, here in the capture; the returned probe can then be called
  // repeatedly. Comparing with isNegated flips the result only after "no".
  return [isNegated, probe = TakeEntry<ConditionEntry>(args, "condition").parse(session, args)] {
    Finding finding = probe();
    finding.holds = finding.holds != isNegated;
    return finding;
  };
}

std::string DescribeCommands() {
  return "Conditions, each also with \"no\" in front:\n" + Describe<ConditionEntry>() + "\nCommands:\n" +
         Describe<CommandEntry>();
}

}  // namespace qv::drive
