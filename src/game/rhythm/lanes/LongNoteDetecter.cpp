/*
 * Runs the body of a hold: draws it at a given length and gives one tick a beat while it is held.
 * Ticks come from a routine that AddComboLongNote starts, and TickUntil hands out those already
 * due when a release is read. Both share one count, from which the time of the next tick is
 * derived.
 */
#include "game/rhythm/lanes/LongNoteDetecter.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/rhythm/effects/Haptics.h"
#include "game/rhythm/lanes/Note.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::Tessaline {
namespace {

/// A plain hold longer than this many beats is drawn a little short.
constexpr float kLongHold = 4.5f;
constexpr float kShortening = 0.5f;

}  // namespace

void LongNoteDetecter::Awake() {
  spriteRenderer = GetNode()->Get<SpriteRenderer>();
  note_ = GetNode()->GetInParent<Note>();
}

// The half beat comes off the stored length itself, so this relies on Note::LayOutHold writing the
// full length anew at each enabling. A body of 6 beats is drawn as 5.5, and one of exactly 4.5 is
// left alone.
void LongNoteDetecter::OnEnable() {
  if (lengthLongNote > kLongHold && note_->action != NoteAction::EndLong) lengthLongNote -= kShortening;
  ShowLength(lengthLongNote);
}

void LongNoteDetecter::ShowLength(float beats) {
  spriteRenderer->size = {kBodyWidth, beats};
  if (transSprite) transSprite->SetLocalPosition({0, beats, 0});
}

void LongNoteDetecter::OnTouchUp() {
  OnNoteTouchUp.Invoke();
  spriteRenderer->color.a = 1;
}

void LongNoteDetecter::AddComboLongNote(int lengthNote, double sincePress) {
  myCoroutine.Stop();
  // Counted from the press, so that neither the frames' rounding nor the frame that read the press adds up.
  tickStart_ = Time::Now() - sincePress;
  ticksGiven_ = 0;
  myCoroutine = StartRoutine(Tick(lengthNote));
}

// Worked out from the start rather than the last tick, so delays do not add up. With 0.5 seconds a
// beat, a press at 10 and two ticks given, the next is due at 11.5.
double LongNoteDetecter::NextTickAt() const { return tickStart_ + (ticksGiven_ + 1) * note_->songManager->secPerBeat; }

Routine LongNoteDetecter::Tick(int ticks) {
  ticks_ = ticks;
  while (ticksGiven_ < ticks_) {
    // Felt at the start of each beat, while the tick comes at its end: three ticks give haptics at
    // beats 0, 1 and 2.
    PlayLightHaptic();
    co_await Seconds(NextTickAt() - Time::Now());
    ++ticksGiven_;
    OnTouchDown();
  }
}

void LongNoteDetecter::TickUntil(double sinceRelease) {
  if (!myCoroutine.IsRunning()) return;
  // With beats of 0.5 seconds, a press at 10 and a release at 11.01, the ticks due at 10.5 and 11
  // are given and the one at 11.5 is not.
  for (; ticksGiven_ < ticks_ && NextTickAt() <= Time::Now() - sinceRelease + Time::kTolerance; ++ticksGiven_) {
    OnTouchDown();
  }
}

SpriteRenderer* FakeLongNote::GetPressedSpriteRenderer() const { return pressedSpriteRenderer; }
SpriteRenderer* FakeLongNote::GetApplyNoteLenghtTarget() const { return applyNoteLenghtTarget; }
Node* FakeLongNote::GetIconHold() const { return transIconHold; }

void FakeLongNote::OnSetup(const Note& note) {
  applyNoteLenghtTarget->size = note.applyNoteLenghtTarget->size;
  const float beats = applyNoteLenghtTarget->size.y;
  // A body of 4 beats gives 3 * 1.15 = 3.45 along x and 1.15 on the other axes.
  pressedSpriteRenderer->GetNode()->SetLocalScale(Vec3(beats / 2 + 1, 1, 1) * kPressedScale);
  pressedSpriteRenderer->GetNode()->SetLocalPosition({0.75f, 0, kPressedDepth});
  transIconHold->SetLocalPosition({0, beats, 0});
}

}  // namespace qv::Tessaline
