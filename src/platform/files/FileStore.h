#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FileReading.h"

namespace qv {

class Disk;
class FileSet;

/// The data folder, through which all writing goes. A `name` is a path relative to the folder; one that would leave it
/// (absolute, or with a ".." step) names nothing, so names from outside the game are safe to pass.
class FileStore {
 public:
  FileStore(std::string root, std::shared_ptr<Disk> disk);
  ~FileStore();

  const std::string& Root() const { return root_; }
  /// The full path, for libraries that open files themselves; empty when `name` would leave the folder.
  std::string PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const;
  /// None when the file is missing, cannot be read or holds more than `limit`.
  std::optional<std::string> Read(std::string_view name, size_t limit = file_limit::kDataFile) const;
  /// Grows with every later writing of any file; 0 when it is missing.
  int64_t WriteTime(std::string_view name) const;
  /// The names in a folder, sorted.
  std::vector<std::string> List(std::string_view folder) const;

  /// Replaces the file whole or not at all, creating its folders, and returns once it would survive a power cut.
  bool Replace(std::string_view name, std::string_view bytes);
  /// For logs: cheap, and not flushed.
  bool Append(std::string_view name, std::string_view bytes);
  bool Rename(std::string_view from, std::string_view to);
  /// Removes a file, or a folder with all in it.
  bool Remove(std::string_view name);
  /// Moves a damaged file to "<name>.bad", where someone may still rescue it.
  bool KeepAside(std::string_view name);

  /// The folder whose files are replaced as one. It stays open, and is flushed when the store ends.
  FileSet& Set(std::string_view folder);

 private:
  std::string root_;
  std::shared_ptr<Disk> disk_;
  std::map<std::string, std::unique_ptr<FileSet>, std::less<>> sets_;
};

}  // namespace qv
