/*
 * Finds an enumerator by name or number in a table indexed by value.
 */
#include "engine/core/Enum.h"

#include "engine/core/Lists.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv::detail {

std::optional<int> FindEnumerator(std::span<const std::string_view> names, std::string_view text) {
  text = Trim(text);
  const std::optional<int> number = ParseInt(text);
  for (int value = 0; value < Count(names); ++value) {
    // Unnamed values are skipped, so neither their number nor an empty text matches them.
    if (!names[value].empty() && (number == value || EqualsIgnoreCase(names[value], text))) return value;
  }
  return std::nullopt;
}

}  // namespace qv::detail
