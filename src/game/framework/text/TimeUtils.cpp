/*
 * Writes a duration field by field, from days down to seconds, with or without unit letters.
 */
#include "game/framework/text/TimeUtils.h"

#include <fmt/core.h>

#include "engine/core/Math.h"

namespace qv {
namespace {

std::string FormatDuration(double seconds, bool withUnits) {
  constexpr std::pair<int, const char*> kFields[] = {{86'400, "d"}, {3600, "h"}, {60, "m"}, {1, "s"}};
  int left = FloorToInt(seconds);
  std::string text;
  for (const auto& [length, unit] : kFields) {
    // Skips only leading fields; later zeros stay, so 3605 gives "01h:00m:05s". Negative input
    // skips every field and gives the empty text.
    if (text.empty() && left < length) continue;
    text += fmt::format("{}{:02}{}", text.empty() ? "" : ":", left / length, withUnits ? unit : "");
    left %= length;
  }
  return text;
}

}  // namespace

std::string TimeUtils::ToString(double num) { return FormatDuration(num, true); }
std::string TimeUtils::ToSimpleString(double num) { return FormatDuration(num, false); }

}  // namespace qv
