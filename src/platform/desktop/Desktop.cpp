/*
 * Decides which addresses may be opened and passes only those on to `Browse`, which a subclass can
 * replace; the version here just records them. A file address is decoded and resolved on disk
 * before it is compared with the content folder, so the real location counts and not the spelling.
 * `FileUrl` writes the escapes that `PercentDecoded` reads.
 */
#include "platform/desktop/Desktop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileScheme = "file://";

// The parameter is unsigned because `isalnum` is undefined for negative values, which bytes above
// 127 can be as plain char. The slash is kept so that a path keeps its separators.
bool IsUnreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

/// None for a broken escape, which is refused like any other doubtful address.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // The length is tested first, so the digits are never read past the end: "%4" at the end is
    // refused. "%4G" is refused too, since parsing stops after one digit, while "%20" gives 32, a
    // space.
    if (i + 2 >= text.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
    decoded += static_cast<char>(byte);
    i += 2;
  }
  return decoded;
}

/// A file that the game installed, reached by no link or ".." out of its content folder.
bool IsContentFile(std::string_view url) {
  const std::optional<std::string> path = PercentDecoded(url.substr(kFileScheme.size()));
  std::error_code error;
  // Resolves links and ".." and reports an error for a path that does not exist.
  const fs::path file = path ? fs::canonical(*path, error) : fs::path();
  if (!path || error || !fs::is_regular_file(file, error)) return false;
  const fs::path content = fs::canonical(Content::Root(), error);
  if (error) return false;
  // Paths are compared by whole elements, so /game/content-old/a.txt does not pass for a file in
  // /game/content, as it would by text prefix.
  const auto [inContent, inFile] = std::ranges::mismatch(content, file);
  return inContent == content.end() && inFile != file.end();
}

bool IsOpenable(const std::string& url) {
  if (url.starts_with("https://") || url.starts_with("http://")) return true;
  return url.starts_with(kFileScheme) && IsContentFile(url);
}

}  // namespace

// The future is ready at once, and its result outlives the local promise.
std::future<bool> Desktop::Answered(bool isOpened) {
  std::promise<bool> answer;
  answer.set_value(isOpened);
  return answer.get_future();
}

std::future<bool> Desktop::OpenLink(const std::string& url) {
  if (IsOpenable(url)) return Browse(url);
  Log::Warning("Cannot open the link \"{}\"", url);
  return Answered(false);
}

std::future<bool> Desktop::Browse(const std::string& url) {
  openedLinks.push_back(url);
  return Answered(!hasNoBrowser);
}

std::string FileUrl(const fs::path& path) {
  std::string url(kFileScheme);
  for (const unsigned char c : path.generic_string()) {
    if (IsUnreserved(c)) {
      url += static_cast<char>(c);
    } else {
      // Escapes go byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two
      // escapes.
      url += fmt::format("%{:02X}", c);
    }
  }
  return url;
}

}  // namespace qv
