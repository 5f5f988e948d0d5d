#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

class FileHelper {
 public:
  /// The file's text; none when it is missing. Unless `isAbsolutePath`, the path lies in the data folder. The game
  /// encrypts no file, so none is read with a password.
  static std::optional<std::string> LoadFileWithPassword(std::string_view path, std::string_view password = {},
                                                         bool isAbsolutePath = false);
};

}  // namespace qv
