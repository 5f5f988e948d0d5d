#pragma once

#include <optional>

#include "engine/input/Input.h"

namespace qv::Tessaline {

/// A finger as the lanes see it. The default stands for a key, for the autoplay and for a finger that is not there.
struct TouchWrapper {
  static constexpr int kNoFinger = 0;

  TouchWrapper() = default;
  explicit TouchWrapper(const Touch& touch)
      : fingerId(touch.fingerId), position(touch.position), phase(touch.phase), time(touch.time) {}

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  int fingerId = kNoFinger;
  /// In canvas units from the bottom left.
  Vec2 position{};
  TouchPhase phase = TouchPhase::Began;
  /// When it happened, on the real clock; none for the autoplay, which plays the notes where they stand.
  std::optional<double> time;
};

}  // namespace qv::Tessaline
