#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Tween.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "game/data/NoteAction.h"
#include "game/rhythm/scoring/TrackComboIndex.h"

namespace qv {
class MeshRenderer;
class SpriteRenderer;
namespace Vesper_Loom {
class TrackCombo;
}
}  // namespace qv

namespace qv::Tessaline {

class LongNoteDetecter;
class SongManager;
class Track;

/// A note on a lane. It keeps the judgement zones that it overlaps, and reports its own miss when it passes the last.
class Note;

/// Notes by the time when they are due, and in order of arrival among those due together.
using NotesByTime = std::multimap<float, Ref<Note>>;

class Note : public Component {
 public:
  using NoteAction = qv::NoteAction;
  enum class SwipeDirection { Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

  /// What has happened to the note since it was spawned. Each of these counts once, whatever a rewind brings back.
  struct Progress {
    /// A hold that was pressed, or a swipe that waits for its direction.
    bool isTaken = false;
    bool isGraded = false;
    bool isScoredForBot = false;
    bool hasBrokenCombo = false;
    bool isKilled = false;
  };

  /// An inactive note from the template at that path; null when there is none.
  static Note* Create(std::string_view prefab, Node* parent);
  /// For a note that has no pool to go back to.
  void Destroy();

  bool IsHold() const { return action == NoteAction::LongPress || action == NoteAction::EndLong; }
  bool EndsStage() const {
    return action == NoteAction::End || action == NoteAction::EndLong || action == NoteAction::DoubleEnd;
  }
  /// The grade of the best zone that it overlaps; none outside them all.
  std::optional<TrackComboIndex> BestZone() const;
  /// Whether its head lies beyond the middle of that zone, as opposed to not having reached it.
  bool IsPast(const Collider& zone) const;
  /// Counts it as missed and takes it off the lane.
  void MissUntouched();
  /// It has left its last zone untouched: it breaks the combo, and is missed unless it is a hold, which stays until
  /// its tail passes the fail line.
  void PassLastZone();

  void InitNoteLength(float length);
  void ResetNoteLength();
  void ResetForPool();
  /// Shows `lsVFXStage5` in the final stage.
  void SetTextureMaterial();
  void SetDefaultTextureMaterial() { SetTextureMaterial(); }
  /// Null without a body.
  LongNoteDetecter* GetNoteDetecter() const;
  void EnableCollider(bool isEnable);
  void EnablePressedSpriteNote(bool isEnable);
  void SetDefaultSpriteNote();
  void DisableMeshRendererNote();
  void SetAnimWhenPressed();

  /// Shrinks a pressed hold to nothing, then calls back.
  void DoLongNoteScale(Action callback);
  void TweenLengthEveryInterval(float startValue, float duration, float interval, Action callback);
  /// The same shrinking in fixed steps.
  Routine DoScaleHoldNote(float scale, float duration);
  /// Ends the shrinking, without its callback, and the ticks.
  void StopHold();

  void Awake() override;
  void OnEnable() override;
  void OnContactEnter(Collider& other) override;
  void OnContactStay(Collider& other) override;
  void OnContactLeave(Collider& other) override;

  NoteAction action = NoteAction::Tap;
  SwipeDirection swipeDirection = SwipeDirection::Up;
  /// In canvas units.
  float swipeThreshold = 1;
  AnimationClipPtr killAnim;
  bool noTapEffect = false;
  AudioClipPtr hitSound;
  bool noHitSound = false;
  /// A hold's body, whose height is the note's length in beats.
  Ref<SpriteRenderer> applyNoteLenghtTarget;
  Ref<SpriteRenderer> pressedSpriteRenderer;
  TextureRegion defaultSprite;
  /// The head, which for a hold is stretched over the whole body.
  Ref<MeshRenderer> meshRenderer;
  /// How much shorter than the body its collider is.
  float noteLengthSizeOffset = 0;
  std::vector<Ref<Node>> lsVFXStage5;
  /// The finger icons of a two-finger note.
  std::vector<Ref<Node>> lsIconDoubleNotes;

  /// Its template's index in the template mapping.
  int noteType = 0;
  /// Tells this use of the object from its earlier and later ones.
  int spawnNumber = -1;
  double score = 0;
  float beatIndex = 0;
  /// Both in seconds.
  float noteTime = 0;
  float noteLength = 0;
  Ref<SongManager> songManager;
  Ref<Track> parentTrack;
  Ref<Collider> target_collider;
  Ref<Collider> m_collider;

  bool inUse = false;
  bool inInteraction = false;
  /// The debug autoplay has hit it.
  bool isAutoPlay = false;
  /// Off while it is held.
  bool isMoving = true;
  /// This stage-end hold has stepped the stage.
  bool isUpdateStage = false;
  /// Its place among its lane's `notesInRange`, while it is there.
  std::optional<NotesByTime::iterator> rangePlace;
  Progress progress;
  std::vector<Ref<Vesper_Loom::TrackCombo>> lsTrackCombos;
  std::vector<int> lsFingerIds;

 private:
  /// The template's geometry, before a length is applied.
  struct Geometry {
    Vec2 bodySize;
    Vec3 bodyCenter, bodyBox;
    Vec3 headCenter, headBox;
  };

  bool IsHeldInPlace() const { return action == NoteAction::LongPress && inInteraction; }
  void LeaveLane();
  void Tint(Color color);
  void LayOutHold();
  void SliceHead(float beats);
  void ShowLengthLeft(float beats);
  void WaitForLessonTouch(const Collider& zone);

  std::optional<Geometry> initValues;
  Vec3 defaultScale{1};
};

/// The value of "NOTE_IN_TRACK".
struct NoteInTrackData {
  Ref<Note> note;
  int indexTrack = 0;
};

}  // namespace qv::Tessaline
