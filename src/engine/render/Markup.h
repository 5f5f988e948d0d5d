#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

struct MarkedCharacter {
  char32_t code = 0;
  /// Its bytes in the text; for a line break made by a tag, the tag's.
  std::size_t offset = 0;
  std::size_t length = 0;
  std::optional<Color> color;
  bool bold = false;
};

/// Decodes UTF-8 (a broken byte gives the replacement character) and, with `markup`, applies and drops the tags.
std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool markup);

}  // namespace qv
