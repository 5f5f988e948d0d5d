#include "platform/files/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace qv {

FolderLock::FolderLock(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    if (!error) error.assign(errno, std::generic_category());
    throw std::runtime_error(fmt::format("cannot open the data folder \"{}\": {}", folder, error.message()));
  }
  // Any other failure means a file system without locks, which is no reason to refuse to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error(fmt::format("another game is already running on the data folder \"{}\"", folder));
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace qv
