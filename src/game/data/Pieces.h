#pragma once

#include <string_view>
#include <vector>

// Tables and remote values pack small lists into texts. Pieces are neither trimmed nor dropped when empty.

namespace qv {

/// Empty outside the list.
std::string_view Piece(std::string_view text, char separator, int index);
/// The first or the last piece outside the list.
std::string_view NearestPiece(std::string_view text, char separator, int index);
/// One value of a text such as "card:2;coin:20-card:4;coin:40"; empty when it is not there.
std::string_view LabelledValue(std::string_view text, int entry, int part = 0);

int IntOf(std::string_view piece, int fallback = 0);
float FloatOf(std::string_view piece);

/// The numbers of a list joined by ","; other pieces are skipped.
std::vector<int> ParseSongIds(std::string_view list);

}  // namespace qv
