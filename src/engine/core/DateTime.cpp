/*
 * Does calendar arithmetic on a single tick count, with std::chrono turning day numbers into dates
 * and back. Values are built through FromTicks, which clamps them, so the getters can divide and
 * take remainders without meeting negative ticks. Parsing checks the date and the time of day
 * separately, then joins them with AddSeconds, which the constructor and the factories from
 * seconds use too.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kTicksPerDay = DateTime::kTicksPerSecond * DateTime::kSecondsPerDay;
constexpr int64_t kUnixEpochDay = 719'162;
// The minus one makes this the final tick of the last day, not the midnight after it.
constexpr int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;
constexpr std::string_view kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

chrono::year_month_day CalendarDay(int year, int month, int day) { return chrono::year(year) / month / day; }

// Tick 0 becomes day -719'162 relative to 1970-01-01, which is 0001-01-01.
chrono::year_month_day CalendarDay(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kUnixEpochDay));
}

int SecondOfDay(int64_t ticks) { return static_cast<int>(ticks % kTicksPerDay / DateTime::kTicksPerSecond); }

// Large tick counts exceed what a double holds exactly, so whole seconds are split off first. Both
// parts keep the sign: -15'000'000 ticks give -1 + -0.5 = -1.5.
double ToSeconds(int64_t ticks) {
  const int64_t whole = ticks / DateTime::kTicksPerSecond;
  return static_cast<double>(whole) +
         static_cast<double>(ticks % DateTime::kTicksPerSecond) / DateTime::kTicksPerSecond;
}

DateTime UnixEpoch() { return DateTime::FromTicks(kUnixEpochDay * kTicksPerDay); }

/// The seconds since midnight of "HH:mm[:ss[.fff]]".
std::optional<double> ParseTimeOfDay(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, ':');
  if (pieces.size() != 2 && pieces.size() != 3) return std::nullopt;
  // A piece that is no number becomes -1 and so fails the range check below.
  const int hour = ParseInt(pieces[0]).value_or(-1);
  const int minute = ParseInt(pieces[1]).value_or(-1);
  const double second = pieces.size() == 3 ? ParseDouble(pieces[2]).value_or(-1) : 0;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second >= 60) return std::nullopt;
  return hour * 3600 + minute * 60 + second;
}

std::optional<DateTime> ParseDate(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, '-');
  if (pieces.size() != 3 || pieces[0].size() != 4 || pieces[1].size() > 2 || pieces[2].size() > 2) return std::nullopt;
  const int year = ParseInt(pieces[0]).value_or(0);
  const int month = ParseInt(pieces[1]).value_or(0);
  const int day = ParseInt(pieces[2]).value_or(0);
  // Unreadable pieces arrive as 0, which is no valid year, month or day. The calendar check also
  // refuses days such as 2023-02-29.
  if (year < 1 || !CalendarDay(year, month, day).ok()) return std::nullopt;
  return DateTime(year, month, day);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // The time is added as one span, so hour 25 lands at 01:00 on the next day.
  const int64_t days = chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count() + kUnixEpochDay;
  *this = FromTicks(days * kTicksPerDay).AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime time;
  time.ticks_ = std::clamp<int64_t>(ticks, 0, kLastTick);
  return time;
}

DateTime DateTime::FromSeconds(double seconds) { return DateTime().AddSeconds(seconds); }
DateTime DateTime::FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  // The "Z" is dropped without any shift, as a DateTime has no zone.
  if (text.ends_with('Z')) text.remove_suffix(1);
  const size_t split = text.find_first_of("T ");
  const std::optional<DateTime> date = ParseDate(text.substr(0, split));
  // A missing time means midnight, but one that is present and malformed fails the whole parse.
  const std::optional<double> time = split == text.npos ? 0 : ParseTimeOfDay(text.substr(split + 1));
  if (!date || !time) return std::nullopt;
  return date->AddSeconds(*time);
}

double DateTime::TotalSeconds() const { return ToSeconds(ticks_); }
double DateTime::UnixSeconds() const { return SecondsSince(UnixEpoch()); }

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day())); }
int DateTime::Hour() const { return SecondOfDay(ticks_) / 3600; }
int DateTime::Minute() const { return SecondOfDay(ticks_) / 60 % 60; }
int DateTime::Second() const { return SecondOfDay(ticks_) % 60; }
// Day 0 was a Monday, hence the 1. For 1970-01-01, (719'162 + 1) % 7 = 4, a Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
DateTime DateTime::Date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
  // NaN would pass through the clamp, and converting it to an integer is undefined.
  if (std::isnan(seconds)) return *this;
  const double limit = ToSeconds(kLastTick);
  double whole = 0;
  // The limit keeps the sum below within 64 bits, at about twice kLastTick. Only the fraction is
  // rounded to ticks, so whole seconds stay exact.
  const double fraction = std::modf(std::clamp(seconds, -limit, limit), &whole);
  return FromTicks(ticks_ + static_cast<int64_t>(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

double DateTime::SecondsSince(DateTime earlier) const { return ToSeconds(ticks_ - earlier.ticks_); }

std::string DateTime::ToString(std::string_view pattern) const {
  const auto digits = [](int64_t value, int count) { return fmt::format("{:0{}}", value, count); };
  // Order matters: yyyy must go before yy and MMM before MM, or the shorter field would consume
  // part of the longer. Milliseconds are cut, not rounded, so 9'999'999 ticks show as 999.
  const std::pair<std::string_view, std::string> fields[] = {
      {"yyyy", digits(Year(), 4)},
      {"yy", digits(Year() % 100, 2)},
      {"MMM", std::string(kMonthNames[Month() - 1])},
      {"MM", digits(Month(), 2)},
      {"dd", digits(Day(), 2)},
      {"HH", digits(Hour(), 2)},
      {"mm", digits(Minute(), 2)},
      {"ss", digits(Second(), 2)},
      {"fff", digits(ticks_ % kTicksPerSecond * 1000 / kTicksPerSecond, 3)},
  };
  std::string text(pattern);
  for (const auto& [field, value] : fields) text = Replace(text, field, value);
  return text;
}

}  // namespace qv
