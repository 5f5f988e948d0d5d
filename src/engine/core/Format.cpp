/*
 * Turns numbers and flags into text through fmt, with grouping laid over the fixed form.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <cmath>

namespace qv {

std::string FormatShortest(float value) { return fmt::to_string(value); }
std::string FormatShortest(double value) { return fmt::to_string(value); }

std::string FormatFixed(double value, int decimals) {
  std::string text = fmt::format("{:.{}f}", value, decimals);
  // -0.004 with two decimals gives "-0.00", which loses its sign; "-inf" has other letters and
  // keeps it.
  if (text.front() == '-' && text.find_first_not_of("-0.") == text.npos) text.erase(0, 1);
  return text;
}

std::string FormatGrouped(double value, int decimals) {
  constexpr size_t kGroup = 3;
  std::string text = FormatFixed(value, decimals);
  if (!std::isfinite(value)) return text;
  const size_t first = text.front() == '-' ? 1 : 0;
  // Going leftwards from the point keeps the remaining positions right: 1234567 becomes 1234,567
  // and then 1,234,567.
  for (size_t end = std::min(text.find('.'), text.size()); end > first + kGroup;) text.insert(end -= kGroup, ",");
  return text;
}

std::string FormatBool(bool value) { return value ? "True" : "False"; }

}  // namespace qv
