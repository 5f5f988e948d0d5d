#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <mutex>
#include <string>

#include "platform/files/Disk.h"

namespace qv {

/// Real files, on a disk that can be filled: then whatever needs more room fails as a full disk does, and what is
/// removed or replaced gives its room back. Files take whole blocks, as on a real disk.
class CrampedDisk final : public Disk {
 public:
  /// Leaves no room at all.
  void Fill() { Leave(0); }
  void Leave(int64_t bytes) {
    const std::lock_guard lock(mutex_);
    room_ = bytes;
  }
  void Free() { Leave(kPlenty); }

  bool Write(const std::string& path, std::string_view bytes) override {
    return Take(Blocks(std::ssize(bytes)) - SizeOf(path)) && Disk::Write(path, bytes);
  }
  bool Append(const std::string& path, std::string_view bytes) override {
    const int64_t size = BytesIn(path);
    return Take(Blocks(size + std::ssize(bytes)) - Blocks(size)) && Disk::Append(path, bytes);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    const int64_t replaced = SizeOf(to);
    return Disk::Rename(from, to) && Take(-replaced);
  }
  bool Supplant(const std::string& draft, const std::string& path) override {
    const int64_t replaced = SizeOf(path);
    return Disk::Supplant(draft, path) && Take(-replaced);
  }
  bool Remove(const std::string& path) override {
    const int64_t freed = SizeOf(path);
    return Disk::Remove(path) && Take(-freed);
  }
  bool CreateFolders(const std::string& path) override {
    return (std::filesystem::is_directory(path) || Take(kFolderBytes)) && Disk::CreateFolders(path);
  }

 private:
  static constexpr int64_t kPlenty = std::numeric_limits<int64_t>::max() / 2;
  static constexpr int64_t kBlockBytes = 4096;
  static constexpr int64_t kFolderBytes = kBlockBytes;

  static int64_t Blocks(int64_t bytes) { return (bytes + kBlockBytes - 1) / kBlockBytes * kBlockBytes; }
  static int64_t BytesIn(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<int64_t>(size);
  }

  /// False, as a full disk, when `bytes` more do not fit; a negative amount gives room back.
  bool Take(int64_t bytes) {
    const std::lock_guard lock(mutex_);
    if (bytes > 0 && bytes > room_) return Fail(ENOSPC);
    room_ -= bytes;
    return true;
  }
  /// The room that a file takes, or all in a folder.
  static int64_t SizeOf(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) return Blocks(BytesIn(path));
    int64_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error)) {
      if (entry.is_regular_file(error)) total += Blocks(static_cast<int64_t>(entry.file_size(error)));
    }
    return total;
  }

  std::mutex mutex_;
  int64_t room_ = kPlenty;
};

}  // namespace qv
