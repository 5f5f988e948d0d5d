#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

/// The latest values of a figure, in a ring of fixed size, and their bar graph.
class History {
 public:
  explicit History(int size) : ring_(size) {}

  void Add(float value);
  /// In no particular order.
  std::span<const float> Values() const { return {ring_.data(), count_}; }

  /// Bars in time order, on a scale up to `top`. Gives the graph's place, or none while there are fewer than two
  /// values.
  std::optional<Rect> DrawGraph(float height, float top, const std::function<Color(float value)>& colorOf) const;

 private:
  std::vector<float> ring_;
  size_t index_ = 0;
  size_t count_ = 0;
};

/// Paces a panel's summary, in real time.
class RefreshTimer {
 public:
  explicit RefreshTimer(float interval) : UpdateInterval(interval) {}

  /// Counts this frame, and tells whether the interval is up.
  bool Tick();

 private:
  float UpdateInterval;
  float _updateTimer = 0;
};

}  // namespace qv
