/*
 * Checks player names and formats win rates from the values passed in, keeping no state.
 */
#include "game/menu/profile/ProfileRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Lists.h"

namespace qv {
namespace {

constexpr int kMinNameLength = 2;

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("@_-.?! ").find(c) != std::string_view::npos;
}

}  // namespace

bool IsValidPlayerName(std::string_view name) {
  // Length is tested first because front and back need a name that is not empty.
  return Count(name) >= kMinNameLength && Count(name) <= kMaxNameLength && name.front() != ' ' && name.back() != ' ' &&
         std::ranges::all_of(name, IsNameCharacter);
}

std::string WinRateText(int wins, int losses) {
  if (losses <= 0) return wins > 0 ? "100%" : "0%";
  const double won = std::max(wins, 0);
  // One win and 19 losses give 5, padded to "05%".
  return fmt::format("{:02}%", std::lround(100 * won / (won + losses)));
}

}  // namespace qv
