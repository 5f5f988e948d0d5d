/*
 * Places a press on the song clock and finds the best zone for a shifted head, from its arguments
 * alone.
 */
#include "game/rhythm/judgement/PressTiming.h"

#include <algorithm>

namespace qv::Tessaline {

double SongTimeOfPress(const SongClockReading& clock, double pressedAt) {
  if (!clock.isRunning) return clock.songPosition;
  const double songTime = clock.songPosition - (clock.realNow - pressedAt) * clock.pitch;
  // The inner min keeps clamp's bounds in order when the song has jumped back. With 9.98 before
  // and 10 now, a press 0.05 s old at pitch 1 gives 9.95 and becomes 9.98.
  return std::clamp(songTime, std::min(clock.songPositionBefore, clock.songPosition), clock.songPosition);
}

std::optional<TrackComboIndex> BestZoneAt(std::span<const ZoneBox> zones, const Bounds& head, Vec3 shift) {
  const Bounds moved{head.min + shift, head.max + shift};
  std::optional<TrackComboIndex> best;
  for (const ZoneBox& zone : zones) {
    // An empty optional compares below every grade, so the first zone touched replaces it.
    if (Overlaps(zone.box, moved)) best = std::max(best, std::optional(zone.grade));
  }
  return best;
}

}  // namespace qv::Tessaline
