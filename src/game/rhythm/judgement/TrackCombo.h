#pragma once

#include "engine/scene/Component.h"
#include "game/rhythm/scoring/TrackComboIndex.h"

namespace qv {

namespace Tessaline {
class NoteArea;
}

/// The value of "AUTOPLAY_LONG_NOTE_BOT".
struct LongNoteBotData {
  /// The lane.
  int index = 0;
  TrackComboIndex trackComboIndex = TrackComboIndex::Miss;
};

namespace Vesper_Loom {

/// A judgement zone, under a lane's hit area. Besides carrying its grade, it plays the debug autoplay's notes and ends
/// a lesson's rewind.
class TrackCombo : public Component {
 public:
  TrackCombo() = default;
  explicit TrackCombo(TrackComboIndex grade) : indexTrackCombo(grade) {}

  /// Both send `length` hold ticks, a beat of real time apart.
  Routine AutoplayLongNote(int length);
  Routine LongNoteBot(int length, TrackComboIndex trackComboIndex);

  void Awake() override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactLeave(Collider& other) override;

  TrackComboIndex indexTrackCombo = TrackComboIndex::Miss;

 private:
  bool IsAutoplaying() const;
  Routine EveryBeat(int beats, Action tick);

  Ref<Tessaline::NoteArea> area_;
};

}  // namespace Vesper_Loom
}  // namespace qv
