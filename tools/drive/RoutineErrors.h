#pragma once

#include <string_view>

namespace qv::drive {

/// Whether the game writes this line to its error log in the ordinary course of play, with nothing wrong in it.
bool IsRoutineError(std::string_view line);

}  // namespace qv::drive
