#include "engine/window/WindowSize.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv {

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
  const std::vector<std::string> sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  const glm::ivec2 size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
  if (size != glm::clamp(size, kMinWindowSide, kMaxWindowSide)) return std::nullopt;
  return size;
}

}  // namespace qv
