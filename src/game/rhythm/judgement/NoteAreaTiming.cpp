/*
 * Judges presses by the song time at which they were made, not by where the notes stand in the
 * current frame. PressTimes turns the frame's key and finger presses into song times, and TravelTo
 * gives the shift from where the lanes last placed a note to where it was then, for the area and
 * zone tests. When a note is leaving while a press still meets it, HoldsBack records it in
 * heldBack_, and Update carries out the put-off departure once no press meets the note.
 */
#include "engine/contacts/Collider.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/rhythm/judgement/InputHandlers.h"
#include "game/rhythm/judgement/NoteArea.h"
#include "game/rhythm/judgement/PressTiming.h"
#include "game/rhythm/judgement/TrackCombo.h"
#include "game/rhythm/lanes/Track.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::Tessaline {
namespace {

using Vesper_Loom::TrackCombo;

const Collider* BoxOf(const TrackCombo& zone) {
  const Collider* box = zone.GetNode()->Get<Collider>();
  return box && box->IsActiveAndEnabled() ? box : nullptr;
}

}  // namespace

// The note's box still lies where the lanes put it for `placedAt`, so the shift starts from that
// time and not from now.
Vec3 NoteArea::TravelTo(const Note& note, double songTime) const {
  const TrackManager& lanes = *songManager->trackManager;
  return note.isMoving ? lanes.TravelBetween(*track, lanes.placedAt, songTime) : Vec3(0);
}

std::optional<TrackComboIndex> NoteArea::ZoneAt(const Note& note, double songTime) const {
  if (!note.m_collider) return note.BestZone();
  std::vector<ZoneBox> zones;
  for (const TrackCombo* zone : GetNode()->GetAllInChildren<TrackCombo>()) {
    if (const Collider* box = BoxOf(*zone)) zones.push_back({zone->indexTrackCombo, box->WorldBounds()});
  }
  return BestZoneAt(zones, note.m_collider->WorldBounds(), TravelTo(note, songTime));
}

bool NoteArea::IsInAreaAt(const Note& note, double songTime) const {
  const Collider* area = GetNode()->Get<Collider>();
  if (!area || !note.m_collider) return false;
  const Bounds head = note.m_collider->WorldBounds();
  const Vec3 travel = TravelTo(note, songTime);
  return Overlaps(area->WorldBounds(), {head.min + travel, head.max + travel});
}

std::vector<double> NoteArea::PressTimes() const {
  std::vector<double> times;
  if (keyboardInputHandler && keyboardInputHandler->GetTrackActionKeyDown(track, index)) {
    times.push_back(songManager->SongTimeOfPress(keyboardInputHandler->GetTrackActionKeyTime(track, index)));
  }
  if (!touchInputHandler || !touchInputHandler->canTouch) return times;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began && IsFingerInsideCollider(touch.position)) {
      times.push_back(songManager->SongTimeOfPress(touch.time));
    }
  }
  return times;
}

// Both tests use the same press time, so one press that meets the area and another that meets a
// zone do not add up. A test whose flag is false is passed over.
bool NoteArea::IsMetByPress(const Note& note, bool inArea, bool inZones) const {
  if (songManager->songPaused || songManager->isTutorial) return false;
  return std::ranges::any_of(PressTimes(), [&](double time) {
    return (!inArea || IsInAreaAt(note, time)) && (!inZones || ZoneAt(note, time).has_value());
  });
}

// `hasLeftZones` tells which was left, the zones or the area. Flags of an earlier entry are kept,
// so a note that has left both needs a press that meets both.
bool NoteArea::HoldsBack(Note& note, bool hasLeftZones) {
  auto held = std::ranges::find(heldBack_, &note, [](const HeldBack& entry) { return entry.note.Get(); });
  const bool hasLeftArea = !hasLeftZones || (held != heldBack_.end() && held->hasLeftArea);
  const bool hasLeftAllZones = hasLeftZones || (held != heldBack_.end() && held->hasLeftZones);
  if (note.progress.isGraded || !IsMetByPress(note, hasLeftArea, hasLeftAllZones)) return false;
  if (held == heldBack_.end()) held = heldBack_.insert(held, {.note = &note, .spawnNumber = note.spawnNumber});
  held->hasLeftArea = hasLeftArea;
  held->hasLeftZones = hasLeftAllZones;
  return true;
}

void NoteArea::Update() {
  // The presses of the frame that held a note back have been judged; a note that none took now goes its way, unless
  // a press of this frame met it too.
  std::erase_if(heldBack_, [this](const HeldBack& held) {
    Note* note = held.note.Get();
    // A note object spawned anew carries another number, and the old entry must not act on it.
    if (!note || note->spawnNumber != held.spawnNumber) return true;
    if (!note->progress.isGraded && IsMetByPress(*note, held.hasLeftArea, held.hasLeftZones)) return false;
    // A swipe that the press took waits for its direction, which decides it.
    if (!note->progress.isGraded && note->progress.isTaken && currentNote == note) return false;
    if (held.hasLeftZones) note->PassLastZone();
    // The grade is read again after PassLastZone, so a note graded by then does not leave the area
    // as well. A hold note that was taken stays too.
    if (held.hasLeftArea && !note->progress.isGraded && !(note->IsHold() && note->progress.isTaken)) LeaveArea(*note);
    return true;
  });
}

// Moves the note before the overlap test, so the zones it keeps are those at the moment of the
// press. Once `isMoving` is false, TravelTo gives no shift and later tests use the pinned place.
// The note needs a collider.
void NoteArea::PinWherePressed(Note& note) {
  const TrackManager& lanes = *songManager->trackManager;
  Node& node = *note.GetNode();
  node.SetPosition(node.Position() + lanes.TravelBetween(*track, lanes.placedAt, pressSongTime_));
  note.isMoving = false;
  // Held in place it feels no zone come or go, so it keeps those that it stood in.
  note.lsTrackCombos.clear();
  for (TrackCombo* zone : GetNode()->GetAllInChildren<TrackCombo>()) {
    const Collider* box = BoxOf(*zone);
    if (box && Overlaps(box->WorldBounds(), note.m_collider->WorldBounds())) note.lsTrackCombos.emplace_back(zone);
  }
}

// A missing time counts as just now, and so does one ahead of the clock.
double NoteArea::SecondsSince(std::optional<double> realTime) {
  return realTime ? std::max(0.0, Time::RealNow() - *realTime) : 0;
}

void NoteArea::LogJudged(const Note& note, TrackComboIndex grade) const {
  Log::Info("Judged lane {} note {:.4f} at {:.4f} {}", index, note.noteTime, pressSongTime_, EnumName(grade));
}

}  // namespace qv::Tessaline
