/*
 * Splits a typed line into words, finds the command by the first one and passes the rest to its
 * runner, which turns them into typed values through the Read overloads.
 */
#include "game/app/console/CommandTable.h"

#include <algorithm>

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv {

std::optional<std::string> CommandTable::Execute(std::string_view line) const {
  std::vector<std::string> words = Split(line, ' ');
  // Doubled spaces leave empty words, which would otherwise count as arguments and make the
  // command refuse the line.
  std::erase(words, "");
  if (words.empty()) return "Type a command";
  const auto command =
      std::ranges::find_if(commands_, [&](const Command& known) { return EqualsIgnoreCase(known.name, words[0]); });
  if (command == commands_.end()) return "There is no command " + words[0];
  if (!command->run(std::span(words).subspan(1))) return "Usage: " + command->name + command->arguments;
  return std::nullopt;
}

// The value is written even on failure, as 0, so only the result tells a typed 0 from a bad word.
bool CommandTable::Read(const std::string& word, int& value) {
  value = ParseInt(word).value_or(0);
  return ParseInt(word).has_value();
}

bool CommandTable::Read(const std::string& word, bool& value) {
  value = word == "1" || ParseBool(word).value_or(false);
  return word == "1" || word == "0" || ParseBool(word).has_value();
}

bool CommandTable::Read(const std::string& word, std::string& value) {
  value = word;
  return true;
}

}  // namespace qv
