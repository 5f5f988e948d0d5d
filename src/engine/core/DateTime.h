#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// A date and time of day without zone: ticks of 100 ns since 0001-01-01, kept within the years 1 to 9999.
class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int kSecondsPerDay = 86'400;

  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromTicks(int64_t ticks);
  /// From seconds since 0001-01-01.
  static DateTime FromSeconds(double seconds);
  static DateTime FromUnixSeconds(double seconds);
  /// Reads "yyyy-MM-dd", optionally followed by "T" or a space and "HH:mm[:ss[.fff]][Z]".
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t Ticks() const { return ticks_; }
  /// Since 0001-01-01.
  double TotalSeconds() const;
  double UnixSeconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// 0 is Sunday.
  int DayOfWeek() const;
  /// The same day at 00:00.
  DateTime Date() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
  double SecondsSince(DateTime earlier) const;

  /// Replaces yyyy, yy, MMM, MM, dd, HH, mm, ss and fff in the pattern.
  std::string ToString(std::string_view pattern = "yyyy-MM-ddTHH:mm:ss") const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace qv
