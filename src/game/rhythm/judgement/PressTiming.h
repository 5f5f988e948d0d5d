#pragma once

#include <optional>
#include <span>

#include "engine/contacts/Collider.h"
#include "game/rhythm/scoring/TrackComboIndex.h"

namespace qv::Tessaline {

/// The song clock as one frame read it.
struct SongClockReading {
  /// The song's position at the frame's start, and the real time of that start.
  double songPosition = 0;
  double realNow = 0;
  /// The song's position at the previous frame's start; the same as `songPosition` when the song stood still then.
  double songPositionBefore = 0;
  /// Song seconds a real second.
  double pitch = 1;
  bool isRunning = false;
};

/// Where on the song clock a press at `pressedAt` (real time) happened: the frame's position less the real time since
/// the press, at the song's pitch. A press is never placed before the previous frame's position, as when it was made
/// while the song still stood, nor after this frame's.
double SongTimeOfPress(const SongClockReading& clock, double pressedAt);

/// One judgement zone of a lane, as it lies in the world.
struct ZoneBox {
  TrackComboIndex grade;
  Bounds box;
};

/// The best grade among the zones that a note's head would overlap if moved by `shift`; none outside them all. The
/// zones and the head touch when their boxes do, as the contacts see it.
std::optional<TrackComboIndex> BestZoneAt(std::span<const ZoneBox> zones, const Bounds& head, Vec3 shift);

}  // namespace qv::Tessaline
