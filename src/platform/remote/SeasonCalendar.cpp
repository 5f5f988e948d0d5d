/*
 * Turns a finite list of seasons into a repeating calendar by numbering equal time slots from the
 * earliest start and filling them with the themes in turn. Slots are counted from that fixed start
 * and not from `now`, so later calls give a season the same id and time. Missing or malformed
 * input throws inside and returns the text unchanged.
 */
#include "platform/remote/SeasonCalendar.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/core/Parse.h"

namespace qv {
namespace {

using nlohmann::json;

constexpr double kSecondsPerHour = 3600;
constexpr double kDaysAhead = 365;

}  // namespace

std::string SeasonCalendar(std::string_view seasons, DateTime now) try {
  auto themes = json::parse(seasons).at("lsSeasonals").get<std::vector<json>>();
  std::ranges::sort(themes, {}, [](const json& theme) { return theme.at("startTime").get<std::string>(); });

  // The earliest season sets the beat for all.
  const json& first = themes.at(0);
  const DateTime origin = DateTime::Parse(first.at("startTime").get<std::string>()).value();
  const int firstId = ParseInt(first.at("id").get<std::string>()).value();
  // At least an hour, which prevents a division by zero and bounds the calendar's length.
  const double hours = std::max(first.at("duration").get<double>(), 1.0);
  const auto seasonAt = [&](DateTime time) {
    // floor, because a time before the origin belongs to slot -1, where a plain cast could give 0.
    return static_cast<int>(std::floor(time.SecondsSince(origin) / kSecondsPerHour / hours));
  };

  json calendar = json::array();
  // The game's clock may lie some hours behind UTC, still in the season before.
  for (int number = seasonAt(now) - 1; number <= seasonAt(now.AddDays(kDaysAhead)); ++number) {
    // % keeps the sign of a negative number: with 3 themes, slot -1 gives -1, then 2, the last
    // theme.
    json season = themes[(number % Count(themes) + Count(themes)) % Count(themes)];
    season["id"] = std::to_string(firstId + number);
    season["startTime"] = origin.AddHours(number * hours).ToString();
    season["duration"] = hours;
    calendar.push_back(std::move(season));
  }
  return json{{"lsSeasonals", calendar}}.dump();
} catch (const std::exception&) {
  return std::string(seasons);
}

}  // namespace qv
