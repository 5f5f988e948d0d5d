#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/NodeSpec.h"
#include "game/theme/Labels.h"

namespace qv {

class Label;

/// Of the text's size: three dots and a little more.
inline constexpr float kLoadingDotsRoom = 1.f;

/// The words of a wait with room for its dots beside them, so that the words stay still as the dots grow. `Labels` is
/// a `Ref<Label>` or a list of them.
template <class Labels>
NodeSpec LoadingCaption(Labels& words, Labels& dots, float size) {
  const float room = size * kLoadingDotsRoom;
  // As much room before the words as after them, so that they keep to the middle.
  return Row(
      {NodeSpec().Width(room), Caption({}, size).Into(words), LeftAligned(Caption({}, size)).Width(room).Into(dots)});
}

/// The dots after a wait's words: none, then one more every half second up to three, and again.
std::string LoadingDots(int step);

/// Says what a match is waiting for, with a row of dots that grows and starts again. It never ends by itself.
Routine AnimateLoadingText(Ref<Label> words, Ref<Label> dots, bool isDownloading);

}  // namespace qv
