/*
 * Turns text into numbers, booleans and colors, and gives nullopt for text that is not wholly such
 * a value. The four number functions share one template, which trims, reads with `std::from_chars`
 * and then checks that nothing is left over.
 */
#include "engine/core/Parse.h"

#include <charconv>
#include <cmath>

#include "engine/core/Strings.h"

namespace qv {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
  // so fails, rather than reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // Three refusals: no number or one out of range, leftovers as in "12px", and the "inf" and "nan"
  // that `from_chars` accepts for floating types.
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  text = Trim(text);
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  uint32_t digits = 0;
  // The length check leaves at most eight hex digits, which fit 32 bits, so the end pointer alone
  // tells success. "#ff800080" gives the color 0xff8000 and an alpha of 128 / 255.
  if (std::from_chars(text.begin() + 1, text.end(), digits, 16).ptr != text.end()) return std::nullopt;
  return hasAlpha ? Color::Hex(digits >> 8, static_cast<float>(digits & 0xff) / 255) : Color::Hex(digits);
}

}  // namespace qv
