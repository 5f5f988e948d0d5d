/*
 * Splits, joins, trims and recases text, and converts between UTF-8 and code points. Searching
 * functions walk a `string_view` by cutting off what they have dealt with; decoding does the same,
 * one code point at a time.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>

namespace qv {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCodePoint = 0x10ffff;
/// The smallest code point that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Cuts one code point off the front of `text`, which must not be empty. At least one byte goes
// each time, so the decoding loop ends on any input.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: none for ASCII, two to four for a longer sequence. A
  // single one marks a continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // Keeps the lead's payload bits. For e2 82 ac the length is 3, so 0xe2 & 0x0f gives 2, and two
  // steps of six bits make 0x20ac.
  char32_t point = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in `text`, so e2 followed by "A" gives U+FFFD and then
    // "A".
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    point = point << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool isSurrogate = point >= 0xd800 && point <= 0xdfff;
  // Also refuses a point spelled with more bytes than it needs: c0 80 would give 0, which is below
  // the 0x80 that two bytes start at.
  return point < kFirstOfLength[length - 1] || point > kLastCodePoint || isSurrogate ? kReplacement : point;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // What follows the last separator is a piece even when empty: "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, since a later piece may equal the first.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
  std::string result;
  // An empty `what` would be found at 0 for ever, so it leaves the text as it is. Inserted text is
  // not searched again: "aa" to "b" turns "aaa" into "ba".
  for (size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
    result.append(text.substr(0, at)).append(with);
  }
  return result.append(text);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string points;
  while (!text.empty()) points += TakeCodePoint(text);
  return points;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t point : text) {
    // The number of continuation bytes: for 0x20ac the first greater entry is at index 3, which
    // gives 2.
    const auto extra = std::ranges::upper_bound(kFirstOfLength, point) - kFirstOfLength - 1;
    // Shifted so that the low byte holds the length marker: 0xff80 >> 2 ends in 0xe0, and with the
    // top bits of 0x20ac that makes 0xe2. The cast drops the rest.
    const unsigned lead = extra == 0 ? 0 : 0xff80u >> extra;
    bytes += static_cast<char>(lead | point >> 6 * extra);
    for (auto i = extra; i-- > 0;) bytes += static_cast<char>(0x80 | (point >> 6 * i & 0x3f));
  }
  return bytes;
}

}  // namespace qv
