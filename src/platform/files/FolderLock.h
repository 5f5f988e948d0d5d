#pragma once

#include <string>

namespace qv {

/// Keeps a second game out of a data folder. The system releases it however the process ends.
class FolderLock {
 public:
  /// Creates the folder. Throws `std::runtime_error`, worded for the player, when it is in use or cannot be opened.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace qv
