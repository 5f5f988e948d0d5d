/*
 * Turns UTF-8 text into a list of characters, each with its place in the source bytes and the
 * colour and boldness in force there. A Reader walks the text once: at each offset it tries a tag
 * first, and decodes one character if there is none. Tags change a stack of colours and a depth of
 * bold, which Add copies into the characters that follow. Unknown tags stay in the text as plain
 * characters.
 */
#include "engine/render/Markup.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace qv {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::size_t kLongestTag = 32;
constexpr std::string_view kColorTag = "color=";

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#fff"},   {"black", "#000"},     {"red", "#ff4d5e"},    {"green", "#4be38a"},
    {"blue", "#35b6ff"}, {"yellow", "#ffd24a"}, {"orange", "#ffa030"}, {"purple", "#c05cff"},
};

/// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name.
std::optional<Color> ReadColor(std::string_view text) {
  for (const auto& [name, code] : kNamedColors) {
    if (text == name) text = code;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // More than four digits means two per channel: "#ff4d5e" gives 255/255, 77/255 and 94/255, and
  // alpha stays 1. Five or seven digits fit neither form and are refused.
  const std::size_t digits = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

  float channels[] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// The first character and its length in bytes.
std::pair<char32_t, std::size_t> Decode(std::string_view text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  // The leading ones of the first byte give the length: 0xC3 has two, so C3 A9 becomes 3 << 6 |
  // 0x29 = 0xE9.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return {lead, 1};
  // A stray continuation byte or a cut-off sequence uses up one byte, so that reading resumes at
  // the very next one.
  if (length == 1 || length > 4 || length > text.size()) return {kReplacement, 1};
  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return {kReplacement, 1};
    code = code << 6 | (byte & 0x3F);
  }
  return {code, length};
}

class Reader {
 public:
  std::vector<MarkedCharacter> Read(std::string_view text, bool markup) {
    characters_.reserve(text.size());
    while (offset_ < text.size()) {
      const std::string_view rest = text.substr(offset_);
      if (markup && ReadTag(rest)) continue;
      const auto [code, length] = Decode(rest);
      // Dropping the carriage return leaves one line break for "\r\n".
      if (code != U'\r') Add(code, length);
      offset_ += length;
    }
    return std::move(characters_);
  }

 private:
  void Add(char32_t code, std::size_t length) {
    characters_.push_back({code, offset_, length, colors_.empty() ? std::nullopt : colors_.back(), boldDepth_ > 0});
  }

  bool ReadTag(std::string_view rest) {
    if (!rest.starts_with('<')) return false;
    // The closing bracket must be among the first 32 bytes, or the "<" is ordinary text.
    const std::size_t end = rest.substr(0, kLongestTag).find('>');
    if (end == std::string_view::npos) return false;
    std::string tag(rest.substr(1, end - 1));
    std::erase(tag, '"');
    std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return std::tolower(c); });

    if (tag == "br" || tag == "br/") {
      // Must come before offset_ moves, as Add records the tag's own start.
      Add(U'\n', end + 1);
    } else if (tag == "b") {
      ++boldDepth_;
    } else if (tag == "/b") {
      boldDepth_ = std::max(boldDepth_ - 1, 0);
    } else if (tag.starts_with(kColorTag)) {
      // An unreadable colour is pushed as empty, so that its closing tag does not remove the
      // colour outside it.
      colors_.push_back(ReadColor(std::string_view(tag).substr(kColorTag.size())));
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else {
      return false;
    }
    offset_ += end + 1;
    return true;
  }

  std::vector<MarkedCharacter> characters_;
  std::vector<std::optional<Color>> colors_;
  int boldDepth_ = 0;
  std::size_t offset_ = 0;
};

}  // namespace

std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool markup) { return Reader().Read(text, markup); }

}  // namespace qv
