#pragma once

// Everything that a view is built from; docs/kit.md shows the way.
#include "game/theme/Buttons.h"
#include "game/theme/Effects.h"
#include "game/theme/Inputs.h"
#include "game/theme/Labels.h"
#include "game/theme/Marks.h"
#include "game/theme/Metrics.h"
#include "game/theme/Motions.h"
#include "game/theme/Palette.h"
#include "game/theme/Panels.h"
#include "game/theme/Screens.h"
#include "game/theme/Tiles.h"
