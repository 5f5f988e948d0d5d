#pragma once

#include <fmt/core.h>

#include <string>

namespace qv {

// None of these depends on the locale.

/// The shortest text that reads back as the same number: "0.1", "3".
std::string FormatShortest(float value);
std::string FormatShortest(double value);

/// With exactly `decimals` decimals, and no sign on a zero.
std::string FormatFixed(double value, int decimals);

/// With group separators: "1,250". The pattern "N0" by default.
std::string FormatGrouped(double value, int decimals = 0);

/// "True" or "False".
std::string FormatBool(bool value);

}  // namespace qv
