/*
 * Carries out the file primitives with POSIX calls and std::filesystem. Write and Append share one
 * loop, and the calls that change or flush files leave the cause of a failure in a variable for
 * each thread, which LastError reads. Success doesn't reset it, so a caller that wants the cause
 * of its own failure calls ClearError first, as FileSet::Replace does. Exists, Read, Stamp and
 * List leave it alone.
 */
#include "platform/files/Disk.h"

#include "engine/core/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <ratio>
#include <utility>

namespace qv {
namespace {

constexpr mode_t kFileMode = 0644;

/// Per thread, as the flusher writes beside the frame loop.
thread_local int lastError = 0;

/// The outcome of a call that sets `errno`, noting the cause when it failed.
bool Noted(bool isDone) {
  // Read at once, as a later system call may overwrite errno.
  if (!isDone) lastError = errno;
  return isDone;
}

bool Noted(const std::error_code& error) {
  if (error) lastError = error.value();
  return !error;
}

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { Close(); }

  int Descriptor() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }
  /// Some file systems report a full disk only here.
  bool Close() { return Noted(IsOpen() && close(std::exchange(descriptor_, -1)) == 0); }

 private:
  int descriptor_;
};

// A failure partway leaves the bytes already written in the file.
bool WriteAll(const std::string& path, int flags, std::string_view bytes) {
  OpenFile file(path, O_WRONLY | O_CREAT | flags);
  if (!Noted(file.IsOpen())) return false;
  // One call may take only part of the bytes: if 60 of 100 are written, the next round offers the
  // last 40.
  while (!bytes.empty()) {
    const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
    // Interrupted by a signal before anything was written, so the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    // Writing nothing sets no errno, so a cause is given here for Noted to pick up.
    if (written == 0) errno = ENOSPC;
    if (written <= 0) return Noted(false);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return file.Close();
}

}  // namespace

bool Disk::Exists(const std::string& path) {
  struct stat status{};
  // lstat doesn't follow links, so a dangling link counts as existing. So does a path that can't
  // be examined, for example for lack of permission.
  return lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::string> Disk::Read(const std::string& path, size_t limit) { return ReadFileUpTo(path, limit); }

std::optional<FileStamp> Disk::Stamp(const std::string& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
  return FileStamp{status.st_size, status.st_ctim.tv_sec * std::nano::den + status.st_ctim.tv_nsec};
}

std::vector<std::string> Disk::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // An error ends the loop, and the names found so far are returned.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

bool Disk::Write(const std::string& path, std::string_view bytes) { return WriteAll(path, O_TRUNC, bytes); }

bool Disk::Append(const std::string& path, std::string_view bytes) { return WriteAll(path, O_APPEND, bytes); }

bool Disk::Rename(const std::string& from, const std::string& to) {
  return Noted(std::rename(from.c_str(), to.c_str()) == 0);
}

bool Disk::Supplant(const std::string& draft, const std::string& path) {
  std::error_code error;
  // The exchange needs something at both paths, and leaves the old file under the draft's name, to
  // be unlinked below. With no regular file at the path, or no support for exchanging, a plain
  // rename does the work.
  const bool isExchanged = std::filesystem::is_regular_file(path, error) &&
                           renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0;
  // The qualified call bypasses an override of Rename in a derived class.
  return isExchanged ? Noted(unlink(draft.c_str()) == 0) : Disk::Rename(draft, path);
}

bool Disk::Remove(const std::string& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  return Noted(error);
}

bool Disk::CreateFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // A file in the way may go unreported.
  if (!error && !std::filesystem::is_directory(path, error) && !error)
    error = std::make_error_code(std::errc::not_a_directory);
  return Noted(error);
}

bool Disk::Flush(const std::string& path) {
  // Read-only, because a folder can't be opened for writing and must be flushed here too.
  const OpenFile file(path, O_RDONLY);
  // EINVAL: this file system has nothing to flush.
  return Noted(file.IsOpen() && (fsync(file.Descriptor()) == 0 || errno == EINVAL));
}

std::string Disk::BootId() {
  constexpr size_t kIdSize = 64;
  // Goes through the virtual Read, so an override of that also governs this id.
  return Read("/proc/sys/kernel/random/boot_id", kIdSize).value_or("");
}

int Disk::LastError() { return lastError; }

void Disk::ClearError() { lastError = 0; }

bool Disk::Fail(int error) {
  // Lets a derived class fail a step with a cause of its choice, in a single return statement.
  lastError = error;
  return false;
}

}  // namespace qv
