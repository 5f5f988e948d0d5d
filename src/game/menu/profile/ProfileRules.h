#pragma once

#include <string>
#include <string_view>

namespace qv {

inline constexpr int kMaxNameLength = 16;

/// 2 to 16 letters, digits, spaces or any of "@_-.?!", with no space first or last.
bool IsValidPlayerName(std::string_view name);

/// The share of battles won: "67%".
std::string WinRateText(int wins, int losses);

}  // namespace qv
