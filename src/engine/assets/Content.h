#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FileReading.h"

namespace qv {

/// The packed, read-only content that the studio makes. Paths are relative to its folder, with their file endings.
class Content {
 public:
  /// By default "content" beside the program's "bin" folder, or "share/quavelo" when installed.
  static const std::string& Root();
  static void SetRoot(std::string folder);

  static std::string PathOf(std::string_view path);
  static bool Exists(std::string_view path);
  /// None when the file is missing, holds more than `limit` or the path leaves the content folder.
  static std::optional<std::string> Read(std::string_view path, size_t limit = file_limit::kContent);
};

/// The bytes of any file; none when it cannot be read or holds more than `limit`.
std::optional<std::string> ReadWholeFile(const std::string& path, size_t limit = file_limit::kContent);

}  // namespace qv
