#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

// clang-format off
enum class Key : std::uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Up, Down, Left, Right, Home, End, PageUp, PageDown,
  Space, Enter, Escape, Tab, Backspace, Delete, Backquote, Shift, Control, Alt,
  Count
};
// clang-format on

/// "z", "7", "f3", "left", "space", "enter" and so on, in any case.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace qv
