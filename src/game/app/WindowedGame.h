#pragma once

#include "game/app/Application.h"

namespace qv {

/// Plays the game in a window, with sound, until it is closed. Throws `std::runtime_error`, worded for the player, when
/// it cannot start.
void RunInWindow(ApplicationOptions options, bool isFullscreen);

}  // namespace qv
