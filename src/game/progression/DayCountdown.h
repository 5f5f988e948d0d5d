#pragma once

#include "engine/scene/Routine.h"

namespace qv {

class Label;

/// Keeps the label at what is left of today on the game clock: "07:59:03".
Routine UpdateTimer(Ref<Label> txtCountdown);

}  // namespace qv
