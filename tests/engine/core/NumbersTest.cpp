/*
 * Checks number formatting, rounding, parsing, dates and UTF-8 through tables of edge cases.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv {
namespace {

TEST(Numbers, Formatting) {
  // A value that rounds to zero loses its minus sign, and rounding comes before grouping, so 999.6
  // gains a separator.
  const std::pair<std::string, std::string> cases[] = {
      {FormatShortest(0.1f), "0.1"},        {FormatShortest(3.0), "3"},      {FormatFixed(-0.01, 1), "0.0"},
      {FormatGrouped(-123456), "-123,456"}, {FormatGrouped(999.6), "1,000"}, {FormatGrouped(1234.5, 2), "1,234.50"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Numbers, RoundsHalvesToEven) {
  // Values that no int can hold, NaN among them, give INT_MIN.
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {3e9, INT_MIN}, {NAN, INT_MIN}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(Numbers, ParsesOnlyWholeTexts) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* text : {"", "1x", "1.0", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_FALSE(ParseFloat("nan"));
}

TEST(DateTime, CountsFromTheYearOne) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0).TotalSeconds(), 62'135'596'800);
  const DateTime time = *DateTime::Parse("2024-02-28T23:59:30");
  // 2024 is a leap year, so 45 seconds after 23:59:30 on the 28th is the 29th.
  EXPECT_EQ(time.AddSeconds(45).ToString("dd-MMM-yy HH-mm-ss"), "29-Feb-24 00-00-15");
  // Wednesday is 3, counting from Sunday as 0.
  EXPECT_EQ(time.DayOfWeek(), 3);
  // Going past the last year stops at 9999 instead of overflowing.
  EXPECT_EQ(time.AddDays(1e30).Year(), 9999);
  for (const char* text : {"", "2023-02-29", "2024-01-01T24:00:00", "01/02/2024"}) EXPECT_FALSE(DateTime::Parse(text));
}

TEST(Strings, Utf8SurvivesARoundTripAndJunkIsReplaced) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€🎵")), "aé€🎵");
  // C0 80 is an overlong form of NUL and E2 82 a sequence cut short; each pair becomes one
  // replacement character.
  EXPECT_EQ(DecodeUtf8("\xc0\x80x\xe2\x82"), U"\ufffdx\ufffd");
}

}  // namespace
}  // namespace qv
