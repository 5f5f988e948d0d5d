#pragma once

#include <optional>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/rhythm/judgement/TouchWrapper.h"
#include "game/rhythm/lanes/Note.h"

namespace qv {
class Camera;
struct LongNoteBotData;
}  // namespace qv

namespace qv::Tessaline {

class BaseInputHandler;
class BaseTouchHandler;
class LaneRecorder;
class MatchHost;
class TapEffectPool;

/// A lane's hit area and judge. It keeps the notes within reach, decides what a touch does to the first of them, and
/// follows a hold or a swipe to its end.
class NoteArea : public Component {
 public:
  static constexpr int kNoTouch = -1;

  void TriggerNote(TouchWrapper touch);
  void TapNormalNote(Note& note);
  void TapLongNote(Note& note);
  /// Grades and scores a note, for the player or the bot.
  void AddCombo(Note& note);
  void AddComboBot(Note& note);
  /// One tick of a hold; nothing without a note.
  void AddScoreLongNote(Note* note);
  void AddScoreLongNoteBot(Note* note, TrackComboIndex indexCombo);
  void KillNote(Note& note);
  /// The note is no longer within reach, nor being played.
  void ForgetNote(Note& note);
  void ResetNoteArea();

  void PlayHitSound(const Note& note);
  void EmitEffectIfNeeded();
  void PlayAnimWhenPressNote(Note& note, bool isCombo);
  void PlayHighlightAnimation();
  void ShowArrowAnim(Note::SwipeDirection direction);

  bool IsFingerInsideCollider(Vec2 screenPos) const;
  bool IsTouchOnNote(const Note& note, Vec2 screenPos) const;
  bool IsFingerInsideNote(const Note& note, Vec2 screenPos) const;

  /// The best zone that the note stood in at that moment of the song; a held note stands where it was taken.
  std::optional<TrackComboIndex> ZoneAt(const Note& note, double songTime) const;
  /// Whether a press on this lane in this frame met the note inside the hit area, or a zone, or both, however far it
  /// has moved since.
  bool IsMetByPress(const Note& note, bool inArea, bool inZones) const;
  /// A note that leaves the hit area, or its last zone, while a press of this frame met it before, stays until that
  /// press is judged. True when it is held back so.
  bool HoldsBack(Note& note, bool hasLeftZones);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnContactEnter(Collider& other) override;
  void OnContactLeave(Collider& other) override;

  Event<> OnInteractionBegin;
  Event<> OnInteractionEnd;
  int index = 0;
  /// Where tap effects appear; at the note when empty.
  Ref<Node> tapEffectCustomTarget;
  Ref<SpriteRenderer> sprHighline;
  Ease easeHighlight = Ease::InOutBack;
  float timerHighlight = 0.25f;
  /// Shows where the last note was taken.
  Ref<Node> transFakeNote;
  Ref<SpriteRenderer> spriteArrow;

  Ref<Track> track;
  Ref<TapEffectPool> effect;
  Ref<SongManager> songManager;
  Ref<BaseInputHandler> keyboardInputHandler;
  Ref<BaseTouchHandler> touchInputHandler;

  /// Each note knows its place here, so that any of many due together leaves at once.
  NotesByTime notesInRange;
  Ref<Note> currentNote;
  Ref<Note> prevNote;
  /// The last finger that came down on the lane.
  int currentFingerID = kNoTouch;
  Vec2 touchDownPosition{};

 private:
  /// A note on its way out, and which ways it has taken.
  struct HeldBack {
    Ref<Note> note;
    int spawnNumber;
    bool hasLeftArea = false;
    bool hasLeftZones = false;
  };

  MatchHost& Match() const;
  void TakeOutOfRange(Note& note);
  LaneRecorder* ActiveRecorder() const;

  void PlayNote(Note& note, const TouchWrapper& touch);
  void TapSingleNote(Note& note);
  void TapEndNote(Note& note);
  void TapCoinNote(Note& note);
  void TapDoubleNote(Note& note);
  void MissByTouch(Note& note);
  TrackComboIndex GradeOf(const Note& note, std::optional<TrackComboIndex> zone) const;
  void LogJudged(const Note& note, TrackComboIndex grade) const;
  /// The song times of this frame's presses on the lane.
  std::vector<double> PressTimes() const;
  void LeaveArea(Note& note);
  /// How far the note has gone since that moment of the song, backwards.
  Vec3 TravelTo(const Note& note, double songTime) const;
  bool IsInAreaAt(const Note& note, double songTime) const;
  void PinWherePressed(Note& note);
  /// Real seconds from that moment to this frame's start; 0 without one.
  static double SecondsSince(std::optional<double> realTime);
  TrackComboIndex BotGradeOf(const Note& note) const;
  void PlayKillAnim(Note& note);
  void ContinueLesson();
  void EndLesson();
  void OnAutoPlay(int lane);

  bool ReadKey();
  void LetGo();
  void EndStageHold(Note& note);
  void TakeSwipe(Note& note, const TouchWrapper& touch);
  void DecideSwipe(Note& note, const TouchWrapper& touch);
  void CompleteSwipe(Note& note);
  void OnAutoPlayLongNote(int lane);
  void OnAutoPlayLongNoteBot(LongNoteBotData data);

  std::vector<HeldBack> heldBack_;
  /// The song time of the press being judged, and its real time when it has one.
  double pressSongTime_ = 0;
  std::optional<double> pressedAt_;
};

}  // namespace qv::Tessaline
