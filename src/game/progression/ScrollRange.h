#pragma once

#include <algorithm>

#include "engine/ui/ScrollView.h"

namespace qv {

/// The part of a scroll view's travel that a list read from the bottom up may use: 0 is its bottom end, 1 its top.
struct ScrollRange {
  /// The position that shows entry `index` of `count`, counted from the bottom.
  float PositionOf(int index, int count) const {
    return Clamped((1 - minScrollValue) * static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1)));
  }
  float Clamped(float position) const { return std::clamp(position, minScrollValue, maxScrollValue); }
  void Hold(ScrollView& view) const {
    const float position = view.NormalizedPosition();
    if (position != Clamped(position)) view.SetNormalizedPosition(Clamped(position));
  }

  float minScrollValue = 0;
  float maxScrollValue = 1;
};

}  // namespace qv
