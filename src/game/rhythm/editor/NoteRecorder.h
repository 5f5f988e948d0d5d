#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/data/chart/SongItem.h"
#include "game/rhythm/judgement/LaneRecorder.h"
#include "game/rhythm/lanes/Note.h"

namespace qv {
class Button;
class Dropdown;
class Label;
}  // namespace qv

namespace qv::Tessaline {

/// Turns what a person plays on the lanes during a song into a chart.
class NoteRecorder : public Component, public LaneRecorder {
 public:
  enum class Mode { Recording, Preview, Normal };

  struct NoteEventData {
    /// The lane's position.
    int track = 0;
    NoteAction action = NoteAction::Tap;
    Note::SwipeDirection swipeDirection = Note::SwipeDirection::Left;
    /// In song seconds.
    float startTime = 0;
    float duration = 0;
  };

  struct RecordData {
    /// The chart that was playing, and the one that saving made.
    SongItemPtr songItem;
    SongItemPtr newSongItem;
    std::vector<NoteEventData> allNotes;
  };

  static inline Ref<NoteRecorder> INSTANCE;

  /// The chart's name as one safe step of a path.
  static std::string GetFolderName(const SongItem& target);
  /// Without its ending.
  static std::string GetFileNameWithTime(const SongItem& target);
  /// On the nearest quarter beat, and at least a beat long.
  static MidiNote ToNote(const NoteEventData& data, int bpm);

  void UpdateMode(Mode newMode);
  void SetRecordingTarget(SongItemPtr songItem);
  void SetPreview(const LiteSongItem& liteSongItem, std::string fileName);
  void RefreshStatusText();
  void UpdateRecordingStatusText(std::string text);

  void PlayFromStart();
  void BeginRecording();
  void RecordNote(const NoteEventData& data);
  void Save();
  void Stop();
  void SaveAndStop();

  bool IsRecording() const override { return _isRecording || mode == Mode::Recording; }
  void OnLaneTouched(NoteArea& lane, const TouchWrapper& touch) override;
  void OnLaneFrame(NoteArea& lane, const TouchWrapper& touch) override;

  void Awake() override;
  void Start() override;

  Ref<SongManager> targetSongManager;
  Mode mode = Mode::Recording;
  SongItemPtr defaultRecordingTarget;
  SongItemPtr recordingTarget;
  bool debugLog = false;
  /// A press longer than this many seconds is a hold.
  float longNoteThershold = 0.5f;
  /// In world units at the hit line.
  float swipeThreshold = 1;

  Ref<Label> countdownTextUI, statusTextUI, recordingModeStatusUI;
  Ref<Dropdown> recordingModeUI;
  Ref<Button> saveButtonUI, restartButtonUI, stopButtonUI;

  Event<const NoteEventData&> onNoteRecorded;
  Event<const RecordData&> onSaveRecord;

 private:
  struct Press {
    Vec2 touchDownPosition;
    float touchDownTimeInSong;
    std::optional<Note::SwipeDirection> possibleDirection;
  };

  std::optional<Note::SwipeDirection> DirectionOf(const NoteArea& lane, Vec2 from, Vec2 to) const;
  SongItemPtr ChartOfMode() const;
  void ShowLastEvent(const NoteEventData& data);

  void OnSongStart();
  void OnSongStartPlay();
  void OnSongFinished();
  Routine CountDown();
  void HideCountdown();

  SongItemPtr songManagerDefaultSongItem;
  SongItemPtr previewItem;
  bool _isRecording = false;
  std::optional<RecordData> currentRecord;
  RoutineHandle currentCountdown;
  /// By lane.
  std::map<int, Press> presses_;
  Tween statusFade_;
};

}  // namespace qv::Tessaline
