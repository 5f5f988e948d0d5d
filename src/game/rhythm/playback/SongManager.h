#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "game/data/chart/SongItem.h"
#include "game/data/tables/ConfigColor.h"
#include "game/rhythm/judgement/PressTiming.h"
#include "game/rhythm/scoring/SkillData.h"

namespace qv {
class AudioSource;
class SpriteRenderer;
}  // namespace qv

namespace qv::Tessaline {

class ComboSystem;
class MatchHost;
class StatsSystem;
class Streaks;
class TrackManager;

/// Plays one chart and drives the lanes from it. The song clock is the audio's playback time, read once a frame.
class SongManager : public Component {
 public:
  /// A chart without audio borrows the last bundle's clip, and without that gives way to the default chart.
  void SetDefaultSong(SongItemPtr songItem);
  /// A forced play skips the chart's lead-in.
  void PlaySong(SongItemPtr songItem, float specificStartTime, bool isForcePlay);
  /// Plays `defaultSong` and has the match set itself up for it.
  void PlaySong(bool isUpdateStage, bool isForcePlay);
  /// Plays a lesson's chart from the first stage.
  void PlaySongSelected(SongItemPtr songItem);
  /// Also cancels a rewind.
  void PauseSong();
  void ResumeSong();
  void StopSong(bool dontInvokeEvent);

  /// Slides the paused song back by `timerRollBackNote`, then resumes it.
  void RollbackNote();
  /// Slides it back and leaves it paused, but open to touches.
  void RollbackNote(float timerRollback);
  /// Slides it back for as long as `isRollback` stays set.
  void RollbackTutorialNote();
  void StopCoroutineRollBack();

  /// The chart being played, or before the first play the one that is ready.
  const SongItem& Chart() const { return currentSongItem ? *currentSongItem : *defaultSong; }
  /// The seconds played so far.
  float GetTimerSong() const;
  /// A share of the song, in percent, as a number of notes.
  float GetPercentNoteOfSong(float duration) const;
  void UpdateScoreAccuracy(float duration, float percentBonus);
  void UpdateSongSpeedByStage(int index);

  /// Picks the match's palette, theme and backdrop.
  void GetNoteColors();
  NodeColor GetRandomNodeColor();
  /// The theme's next texture.
  void SetNextNodeColor();
  /// The palette's next theme.
  void SetNewNodeColor();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Ref<MatchHost> match;
  Ref<AudioSource> audioSource;
  // These four are on the same node.
  Ref<TrackManager> trackManager;
  Ref<ComboSystem> comboSystem;
  Ref<StatsSystem> statsSystem;
  Ref<Streaks> streaks;

  bool playOnAwake = true;
  SongItemPtr defaultSong;
  /// The seconds from the start of a play to the start of its audio.
  float delay = 0;
  bool looping = false;
  bool autoTimeScalePause = false;
  bool progressAsPercentage = true;
  bool inverseProgressFill = false;
  float timerRollBackNote = 2;
  /// A note at the fail line does not end the match.
  bool isGodMode = false;
  bool autoPlay = false;
  bool cheatRandomCombo = false;

  Event<float> onSongProgress;
  Event<float> onSongProgressFill;
  Event<std::string> onSongProgressDisplay;
  /// The clock has begun to be read.
  Event<> onSongStart;
  /// The notes of a new play are set up.
  Event<> onSongStartPlay;
  Event<> onSongFinished;

  SongItemPtr currentSongItem;
  std::vector<MidiNote> currnetNotes;
  float secPerBeat = 0;
  /// The song clock, in seconds; -1 until a play's first frame. The lanes stand a little ahead of it, where the song
  /// will be when the frame is seen (`TrackManager::placedAt`).
  float songPosition = 0;
  /// The seconds that the song should still last.
  float timerCountdown = 0;
  bool songHasStarted = false;
  bool songStartEventInvoked = false;
  bool songPaused = false;
  /// A lesson is being played.
  bool isTutorial = true;
  /// The match's countdown, or its lesson, is over.
  bool isStartGame = false;
  bool isRollback = false;
  /// The beats whose coin notes this play keeps.
  std::vector<float> lsRandomCoinNotes;

  std::optional<ComboLockerData> comboLockerData;
  std::optional<ComboBoostData> comboBoostData;
  /// Fever: taps and swipes are spawned as coins.
  bool isChangeCoinNote = false;

  std::vector<NodeColor> lsNoteColors;
  /// A position among the theme's textures or among the palette's themes, whichever was stepped last.
  int curIndexNoteColor = -1;
  NodeColor currentNodeColor;
  TextureRegion textureNode;
  std::vector<Vec2> lsColorRanges;
  int currentIndexColorRange = 0;
  /// The backdrop, if the scene has one.
  Ref<SpriteRenderer> spriteBG;
  bool isRandomBGColor = true;
  int indexStartBGColor = 0;

  /// Where on the song clock a press at that real time happened. With no time, or while the song stands, it is the
  /// moment for which the lanes stand, so that the press meets the notes where they are seen.
  double SongTimeOfPress(std::optional<double> pressedAt) const;

 private:
  void PickCoinBeats();
  void StartAudio(float startTime, bool isForcePlay);
  void SetUpMatch();
  void FollowTimeScale();
  void Advance();
  void ReportProgress(float length);
  bool HasEnded() const;
  void Finish(bool raiseEvent);

  void SlideBack(float seconds, Action onDone);
  void RewindOneFrame();
  Routine RewindLesson();
  void CancelRewinds();

  void OnComboBoost(ComboBoostData data);
  void OnComboLocker(ComboLockerData data);
  void OnFeverMode(float duration);
  void StartSkill(float duration);

  /// False when colours do not change, or there is nothing to choose from.
  bool StepColorIndex(int choices);
  void UseNoteTexture(const std::string& spriteName);

  RoutineHandle rollBackCoroutine;
  SongClockReading clock_;
  int64_t advancedInFrame_ = 0;
  Tween rewind_;
  Tween speedChange_;
  std::shared_ptr<const AudioClip> borrowedClip_;
};

}  // namespace qv::Tessaline
