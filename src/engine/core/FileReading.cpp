/*
 * Loads a whole file into a string, up to the caller's limit, and tells a file that is too large
 * apart from one that cannot be read. The reported size settles the quick cases and sizes the
 * first buffer; the read loop then counts what really arrives. The logging variant builds on that
 * one reader.
 */
#include "engine/core/FileReading.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/Log.h"

namespace qv {
namespace {

constexpr size_t kChunk = 64 * file_limit::kKiB;

// Picks the largest unit that divides the size evenly, so that nothing is rounded: 1.5 MiB comes
// out as "1536 KiB".
std::string SizeText(size_t bytes) {
  if (bytes % file_limit::kMiB == 0) return fmt::format("{} MiB", bytes / file_limit::kMiB);
  if (bytes % file_limit::kKiB == 0) return fmt::format("{} KiB", bytes / file_limit::kKiB);
  return fmt::format("{} bytes", bytes);
}

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

FileBytes ReadFileWithin(const std::string& path, size_t limit) {
  // Opening a pipe waits for a writer, unless it need not.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status{};
  if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || S_ISDIR(status.st_mode)) return {};
  // Once open, the file goes back to blocking reads, so that a pipe whose writer is slow is waited
  // for and not taken as a failure.
  fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
  if (S_ISREG(status.st_mode) && static_cast<size_t>(status.st_size) > limit) return {.isTooLarge = true};

  // The size is only a hint: the kernel's own files report none. One byte past the limit tells a file that is too
  // large.
  std::string bytes(std::min(static_cast<size_t>(status.st_size), limit) + 1, '\0');
  size_t length = 0;
  while (length < bytes.size()) {
    const ssize_t count = read(file.Get(), bytes.data() + length, bytes.size() - length);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return {};
    if (count == 0) break;
    length += static_cast<size_t>(count);
    // A full buffer still within the limit may have more to come. With a reported size of 0, the
    // first read takes one byte, then the buffer grows to 64 KiB and doubles from there, up to
    // limit + 1.
    if (length == bytes.size() && length <= limit) bytes.resize(std::min(limit + 1, std::max(2 * length, kChunk)));
  }
  if (length > limit) return {.isTooLarge = true};
  bytes.resize(length);
  return {.bytes = std::move(bytes)};
}

std::optional<std::string> ReadFileUpTo(const std::string& path, size_t limit) {
  FileBytes read = ReadFileWithin(path, limit);
  if (read.isTooLarge) Log::Warning("{}", TooLargeLine(path, limit));
  return std::move(read.bytes);
}

std::string TooLargeLine(const std::string& path, size_t limit) {
  return fmt::format("{} holds more than {}, the most that the game reads of such a file", path, SizeText(limit));
}

}  // namespace qv
