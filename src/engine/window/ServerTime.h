#pragma once

#include <cstdint>
#include <optional>

union SDL_Event;

namespace qv {

/// The display server stamps each key and button with its own clock, in milliseconds. An event that arrives while the
/// game is busy with a frame is read late, and this stamp still says when it happened.
class ServerTime {
 public:
  /// The stamp carried by a window-system event that precedes a key or button, when there is one.
  static std::optional<std::uint32_t> StampOf(const SDL_Event& event);

  /// An event stamped `stamp` was read at `readAt` (steady seconds). The reading of an event that waited for none
  /// tells how the two clocks lie.
  void Learn(std::uint32_t stamp, double readAt);
  /// When an event stamped so happened, in steady seconds; never later than it was read.
  double SteadyTimeOf(std::uint32_t stamp, double readAt) const;
  bool IsKnown() const { return offset_.has_value(); }

 private:
  /// Steady seconds less server seconds, at its least so far: a prompt reading adds the least delay.
  std::optional<double> offset_;
  std::optional<std::uint32_t> origin_;
};

}  // namespace qv
