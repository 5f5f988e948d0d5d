/*
 * Turns the written name of a key into its enumeration value by looking up the lowercase form in a
 * table laid out in the enumeration's order.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Strings.h"

namespace qv {
namespace {

// clang-format off
constexpr auto kNames = std::to_array<std::string_view>({
    "",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "up", "down", "left", "right", "home", "end", "pageup", "pagedown",
    "space", "enter", "escape", "tab", "backspace", "delete", "backquote", "shift", "control", "alt",
});
// clang-format on
static_assert(kNames.size() == static_cast<std::size_t>(Key::Count));

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  const std::string lower = ToLower(name);
  if (lower == "return") return Key::Enter;
  if (lower == "`") return Key::Backquote;
  const auto found = std::ranges::find(kNames, lower);
  // The table's first entry is empty and stands for None, so an empty name would be found there
  // and has to be turned away here.
  if (lower.empty() || found == kNames.end()) return std::nullopt;
  // The position is the value: "b" stands at 2, which is Key::B.
  return static_cast<Key>(found - kNames.begin());
}

}  // namespace qv
