/*
 * Overwrites the oldest value once the ring is full, draws the values as bars from oldest to
 * newest, and paces summaries by adding up frame times.
 */
#include "monitor/hud/History.h"

#include "engine/scene/Time.h"
#include "monitor/hud/HUDStyle.h"

namespace qv {

void History::Add(float value) {
  ring_[index_] = value;
  index_ = (index_ + 1) % ring_.size();
  count_ = std::min(count_ + 1, ring_.size());
}

std::optional<Rect> History::DrawGraph(float height, float top, const std::function<Color(float)>& colorOf) const {
  if (count_ < 2) return std::nullopt;
  const Rect graph = HUDStyle::ReserveStrip(height, kBlack.WithAlpha(0.4f));
  const float step = graph.Width() / static_cast<float>(ring_.size());
  for (size_t k = 0; k < count_; ++k) {
    // Starts at the oldest value: with 64 places and 3 values, index_ is 3, so k = 0 gives (3 + 64
    // - 3) % 64 = 0.
    const float value = ring_[(index_ + ring_.size() - count_ + k) % ring_.size()];
    const Vec2 corner(graph.min.x + step * static_cast<float>(k), graph.max.y - graph.Height() * Clamp01(value / top));
    HUDStyle::DrawRect({corner, {corner.x + std::max(step - 1, 1.0f), graph.max.y}}, colorOf(value));
  }
  return graph;
}

bool RefreshTimer::Tick() {
  _updateTimer += Time::RealDelta();
  if (_updateTimer < UpdateInterval) return false;
  // Time beyond the interval is dropped: with frames of 0.04 s, a timer of 0.1 s fires every 0.12
  // s.
  _updateTimer = 0;
  return true;
}

}  // namespace qv
