#pragma once

namespace qv {

class CommandTable;

/// The testers' commands. They change the save in memory and never write it.
struct CheatCommands {
  static void Register(CommandTable& table);
};

}  // namespace qv
