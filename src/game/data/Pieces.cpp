/*
 * Cuts packed texts into pieces by position and reads numbers from them. The lookups build on
 * `Piece`, which answers a miss with an empty view. The views point into the caller's text, so
 * that text must outlive them.
 */
#include "game/data/Pieces.h"

#include <algorithm>

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv {

std::string_view Piece(std::string_view text, char separator, int index) {
  if (index < 0) return {};
  for (; index > 0; --index) {
    const auto end = text.find(separator);
    if (end == text.npos) return {};
    text.remove_prefix(end + 1);
  }
  // The last piece has no separator after it; `find` then gives npos and `substr` takes the rest.
  return text.substr(0, text.find(separator));
}

std::string_view NearestPiece(std::string_view text, char separator, int index) {
  // "a,b,c" has two separators, so index 7 is clamped to 2 and gives "c".
  return Piece(text, separator, std::clamp(index, 0, static_cast<int>(std::ranges::count(text, separator))));
}

std::string_view LabelledValue(std::string_view text, int entry, int part) {
  // In "card:2;coin:20-card:4;coin:40", entry 1 and part 1 give "coin:40", then "40".
  return Piece(Piece(Piece(text, '-', entry), ';', part), ':', 1);
}

int IntOf(std::string_view piece, int fallback) { return ParseInt(piece).value_or(fallback); }

float FloatOf(std::string_view piece) { return ParseFloat(piece).value_or(0); }

std::vector<int> ParseSongIds(std::string_view list) {
  std::vector<int> ids;
  for (const std::string& piece : Split(list, ',')) {
    if (const std::optional<int> id = ParseInt(piece)) ids.push_back(*id);
  }
  return ids;
}

}  // namespace qv
