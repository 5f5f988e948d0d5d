#pragma once

#include "engine/scene/Component.h"

namespace qv {
class SpriteRenderer;
}

namespace qv::Tessaline {

class Note;

/// The scale and the height above the lane of a hold's pressed look.
inline constexpr float kPressedScale = 1.15f;
inline constexpr float kPressedDepth = -0.16f;

/// On a hold's body, whose y counts beats. It ticks once a beat while the hold lasts.
class LongNoteDetecter : public Component {
 public:
  static constexpr float kBodyWidth = 0.3f;

  void OnTouchDown() { OnNoteTouchDown.Invoke(); }
  void OnTouchUp();
  /// Starts that many ticks, the first a beat after the press, which came `sincePress` seconds before this frame.
  void AddComboLongNote(int lengthNote, double sincePress = 0);
  /// Gives the ticks that fell due before a release `sinceRelease` seconds ago: the frame that reads the release comes
  /// after them, and ends the hold before they would be given.
  void TickUntil(double sinceRelease);
  /// Draws the body that many beats long, with the icon at its end.
  void ShowLength(float beats);

  void Awake() override;
  void OnEnable() override;

  Ref<SpriteRenderer> spriteRenderer;
  /// A tick.
  Event<> OnNoteTouchDown;
  Event<> OnNoteTouchUp;
  /// In beats.
  float lengthLongNote = 0;
  /// The icon at the body's end.
  Ref<Node> transSprite;

 private:
  Routine Tick(int ticks);

  /// When the next tick is due, in game time.
  double NextTickAt() const;

  Ref<Note> note_;
  RoutineHandle myCoroutine;
  double tickStart_ = 0;
  int ticks_ = 0;
  int ticksGiven_ = 0;
};

/// A decoy with a hold's look.
class FakeLongNote : public Component {
 public:
  SpriteRenderer* GetPressedSpriteRenderer() const;
  SpriteRenderer* GetApplyNoteLenghtTarget() const;
  Node* GetIconHold() const;
  void OnSetup(const Note& note);

  Ref<SpriteRenderer> pressedSpriteRenderer;
  Ref<SpriteRenderer> applyNoteLenghtTarget;
  Ref<Node> transIconHold;
};

}  // namespace qv::Tessaline
