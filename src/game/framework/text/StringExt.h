/*
 * Small helpers that check text and format numbers with grouped digits.
 */
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace qv {

struct StringExt {
  static bool IsValidate(std::string_view str) { return !str.empty(); }
  /// "1,250"
  static std::string ToStringEnUs(double number) { return FormatGrouped(number); }
  /// "$1,250.00"
  static std::string ToStringCurrencyEnUS(double number) {
    // The sign is written apart so that it precedes the dollar: -1250 gives "-$1,250.00".
    return (number < 0 ? "-$" : "$") + FormatGrouped(std::abs(number), 2);
  }
};

}  // namespace qv
