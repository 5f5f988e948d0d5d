#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace qv {

/// The most bytes read from each kind of file that comes from outside the game, each far above what the game writes, so
/// that a wrong file (a device, a log, a film) cannot take the memory.
namespace file_limit {
inline constexpr size_t kKiB = 1024;
inline constexpr size_t kMiB = 1024 * kKiB;
inline constexpr size_t kConfig = 64 * kKiB;
/// The settings, the notifications, the remote values and the save's own files, one by one.
inline constexpr size_t kDataFile = 16 * kMiB;
inline constexpr size_t kRecording = 16 * kMiB;
inline constexpr size_t kChart = 16 * kMiB;
/// A song's bundle, with its audio.
inline constexpr size_t kBundle = 64 * kMiB;
/// The packed art, fonts, tables and songs.
inline constexpr size_t kContent = 256 * kMiB;
}  // namespace file_limit

struct FileBytes {
  /// None when the file is missing, cannot be read, or is too large.
  std::optional<std::string> bytes;
  bool isTooLarge = false;
};

/// Reads at most `limit` bytes. A file that is not a regular one (a device, a pipe) is read as far as the limit without
/// waiting for a writer that is not there.
FileBytes ReadFileWithin(const std::string& path, size_t limit);
/// The same, and a line in the log when the file is too large.
std::optional<std::string> ReadFileUpTo(const std::string& path, size_t limit);
/// "<path> holds more than <limit>, the most that the game reads of such a file".
std::string TooLargeLine(const std::string& path, size_t limit);

}  // namespace qv
