#include "platform/files/Snapshot.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

// A snapshot is its checksum on one line, then for each file its name on a line, its size on a line, and its bytes.

namespace qv {
namespace {

constexpr size_t kChecksumLineSize = 17;

/// Tells a torn file from a whole one; no defence against tampering.
std::string ChecksumLine(std::string_view bytes) {
  constexpr uint64_t kMixer = 0x9e3779b97f4a7c15;
  constexpr int kRotation = 29;
  uint64_t sum = kMixer + bytes.size();
  while (!bytes.empty()) {
    uint64_t word = 0;
    if (bytes.size() >= sizeof word) {
      std::memcpy(&word, bytes.data(), sizeof word);
    } else {
      std::memcpy(&word, bytes.data(), bytes.size());
    }
    bytes.remove_prefix(std::min(bytes.size(), sizeof word));
    sum = std::rotl((sum ^ word) * kMixer, kRotation);
  }
  return fmt::format("{:016x}\n", sum);
}

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(text.size(), line.size() + 1));
  return line;
}

}  // namespace

std::string PackSnapshot(const FileViews& files) {
  std::string packed(kChecksumLineSize, ' ');
  for (const auto& [name, text] : files) packed.append(fmt::format("{}\n{}\n", name, text.size())).append(text);
  packed.replace(0, kChecksumLineSize, ChecksumLine(std::string_view(packed).substr(kChecksumLineSize)));
  return packed;
}

std::optional<FileTexts> UnpackSnapshot(std::string_view packed) {
  if (packed.size() < kChecksumLineSize) return std::nullopt;
  std::string_view rest = packed.substr(kChecksumLineSize);
  if (!packed.starts_with(ChecksumLine(rest))) return std::nullopt;

  FileTexts files;
  while (!rest.empty()) {
    const std::string_view name = TakeLine(rest);
    const std::string_view sizeText = TakeLine(rest);
    size_t size = 0;
    const auto parsed = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (parsed.ec != std::errc() || size > rest.size()) return std::nullopt;
    files.emplace(name, rest.substr(0, size));
    rest.remove_prefix(size);
  }
  return files;
}

}  // namespace qv
