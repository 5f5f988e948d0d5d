#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace qv {

/// Repeats the seasons of a "config_new_seasonal_event" value without end, back to back and with rising ids, and
/// returns the same kind of value for the season before `now` and a year from there. A value that cannot be repeated is
/// returned as it is.
std::string SeasonCalendar(std::string_view seasons, DateTime now);

}  // namespace qv
