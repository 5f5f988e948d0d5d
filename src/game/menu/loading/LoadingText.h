#pragma once

#include "engine/scene/Routine.h"

namespace qv {

class Label;

/// Says what a match is waiting for, with a row of dots that grows and starts again. It never ends by itself.
Routine AnimateLoadingText(Ref<Label> words, Ref<Label> dots, bool isDownloading);

}  // namespace qv
