/*
 * Finds the content folder at its first use and reads files below it by relative path.
 */
#include "engine/assets/Content.h"

#include <filesystem>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string FindRoot() {
  std::error_code error;
  // A program at /opt/game/bin/play has the prefix /opt/game, and falls back to /opt/game/content
  // when the installed folder is missing. Errors go to `error` instead of being thrown.
  const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
  const fs::path installed = prefix / "share" / "quavelo";
  return fs::is_directory(installed, error) ? installed : prefix / "content";
}

std::string& RootFolder() {
  static std::string root = FindRoot();
  return root;
}

}  // namespace

const std::string& Content::Root() { return RootFolder(); }
void Content::SetRoot(std::string folder) { RootFolder() = std::move(folder); }

std::string Content::PathOf(std::string_view path) { return (Root() + "/").append(path); }

bool Content::Exists(std::string_view path) {
  std::error_code error;
  // A path with `..` among its parts counts as missing, even if it would end up inside the folder.
  // `PathOf` makes no such check.
  return !Contains(Split(path, '/'), "..") && fs::exists(PathOf(path), error);
}

std::optional<std::string> Content::Read(std::string_view path, size_t limit) {
  return Exists(path) ? ReadWholeFile(PathOf(path), limit) : std::nullopt;
}

std::optional<std::string> ReadWholeFile(const std::string& path, size_t limit) { return ReadFileUpTo(path, limit); }

}  // namespace qv
