#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/NodeSpec.h"

namespace qv {

class Label;

/// The words of `AnimateLoadingText` with room for the dots beside them, so that the words stay still as the dots
/// grow.
NodeSpec LoadingCaption(Ref<Label>& words, Ref<Label>& dots, float size);

/// Says what a match is waiting for, with a row of dots that grows and starts again. It never ends by itself.
Routine AnimateLoadingText(Ref<Label> words, Ref<Label> dots, bool isDownloading);

}  // namespace qv
