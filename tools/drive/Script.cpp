/*
 * Supplies a script line by line from a stack whose back is the next line. An included file goes
 * on top, so it runs to its end before the file that includes it goes on. Standard input is read
 * only once the stack is empty.
 */
#include "drive/Script.h"

#include <poll.h>
#include <unistd.h>

#include <filesystem>

#include "drive/Failure.h"
#include "engine/assets/Content.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qv::drive {
namespace {

constexpr int kMaxIncludeDepth = 16;

/// Unbuffered, so that the lines after a `restart` are still there for the next process.
std::optional<std::string> ReadInputLine() {
  std::string line;
  for (char c = 0; read(STDIN_FILENO, &c, 1) == 1; line += c) {
    if (c == '\n') return line;
  }
  // A last line without a newline still counts, and a blank line comes back as an empty string, so
  // only the end of the input gives none.
  return line.empty() ? std::nullopt : std::optional(line);
}

void PutNext(std::vector<Line>& pending, const std::string& file, const std::string& text, int depth) {
  const std::vector<std::string> lines = Split(text, '\n');
  for (int number = Count(lines); number > 0; --number) pending.push_back({file, number, lines[number - 1], depth});
}

}  // namespace

std::string Line::Describe() const { return fmt::format("{}:{}: {}", file, number, Trim(text)); }

Script Script::Open(const std::string& path, DriveOptions options) {
  Script script{.options = std::move(options), .readsInput = path == "-"};
  // An empty Line stands for the includer: with no folder and depth 0, the path is used as given.
  if (!script.readsInput) script.Include(path, {});
  return script;
}

Script Script::FromText(const std::string& name, const std::string& text, DriveOptions options) {
  Script script{.options = std::move(options)};
  PutNext(script.pending, name, text, 0);
  return script;
}

std::optional<Line> Script::Next() {
  if (!pending.empty()) {
    Line line = std::move(pending.back());
    pending.pop_back();
    return line;
  }
  const std::optional<std::string> text = readsInput ? ReadInputLine() : std::nullopt;
  if (!text) return std::nullopt;
  return Line{"stdin", ++inputLinesRead, *text};
}

std::optional<Line> Script::NextWithoutWaiting() {
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  const bool hasInput = readsInput && poll(&input, 1, 0) == 1 && (input.revents & POLLIN);
  return !pending.empty() || hasInput ? Next() : std::nullopt;
}

void Script::Include(const std::string& path, const Line& from) {
  // Loops are caught by depth alone, so a chain of 17 different files fails as well.
  if (from.depth >= kMaxIncludeDepth) Fail("{} includes itself", path);
  std::string file = std::filesystem::path(from.file).parent_path() / path;
  if (!std::filesystem::exists(file)) file = path;
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) Fail("cannot read {}", file);
  PutNext(pending, file, *text, from.depth + 1);
}

}  // namespace qv::drive
