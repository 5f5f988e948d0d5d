/*
 * Sizes a hold to its length and shrinks it while it is held. InitNoteLength turns seconds into
 * beats and stores the template's geometry, LayOutHold fits head and pressed look to the body, and
 * ResetNoteLength puts the geometry back. From a press on, either DoLongNoteScale with tweens or
 * DoScaleHoldNote in steps redraws the length left through ShowLengthLeft, and StopHold ends both.
 */
#include "engine/contacts/Collider.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/data/save/GameSave.h"
#include "game/rhythm/lanes/LongNoteDetecter.h"
#include "game/rhythm/lanes/Note.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::Tessaline {
namespace {

/// How much the head grows for each beat, in the units of its parent.
constexpr float kHeadPerBeat = 0.75f;
constexpr Vec3 kRestingHeadPlace{1.2f, 0, 0};
/// At `SongItem::kDefaultSpeed`, each beat of a body takes this part of a beat to shrink.
constexpr float kShrinkShare = 0.25f;
constexpr float kRedrawSeconds = 0.01f;
constexpr float kLowTierRedrawSeconds = 0.0135f;

// Moves the part's x to 0 and keeps y and z, so that a shrinking look closes in on the head. A
// missing part is skipped.
void SlideToHead(const Component* part, float duration) {
  if (!part) return;
  const Vec3 place = part->GetNode()->LocalPosition();
  TweenLocalPosition(part->GetNode(), {0, place.y, place.z}, duration).SetEase(Ease::Linear);
}

}  // namespace

LongNoteDetecter* Note::GetNoteDetecter() const {
  return applyNoteLenghtTarget ? applyNoteLenghtTarget->GetNode()->Get<LongNoteDetecter>() : nullptr;
}

void Note::InitNoteLength(float length) {
  noteLength = length;
  if (SpriteRenderer* body = applyNoteLenghtTarget) {
    // Taken before anything is stretched. ResetNoteLength must come between two uses, or the
    // stretched sizes would be stored as the template's.
    initValues = {body->size, target_collider->center, target_collider->size, m_collider->center, m_collider->size};
    const float beats = length / songManager->secPerBeat;
    // The body's height counts beats: 2 seconds at 0.5 a beat make 4. With an offset of 0.5 its
    // collider is 3.5 high, centred at 1.75.
    body->size.y = beats;
    target_collider->size.y = beats - noteLengthSizeOffset;
    target_collider->center.y = target_collider->size.y / 2;
    // Needs the collider's old width, so it comes before the next line. It keeps the lower x edge
    // in place: for a head 1.3 long and a body 0.3 wide, the centre moves to -0.5 and the collider
    // spans -0.65 to -0.35.
    m_collider->center.x = (body->size.x - m_collider->size.x) / 2;
    m_collider->size.x = body->size.x;
  }
  if (meshRenderer) meshRenderer->SetEnabled(true);
  SetTextureMaterial();
}

void Note::ResetNoteLength() {
  // A note that was never given a length has nothing to restore.
  if (!initValues) return;
  applyNoteLenghtTarget->size = initValues->bodySize;
  target_collider->center = initValues->bodyCenter;
  target_collider->size = initValues->bodyBox;
  m_collider->center = initValues->headCenter;
  m_collider->size = initValues->headBox;
  meshRenderer->GetNode()->SetLocalPosition(kRestingHeadPlace);
}

void Note::LayOutHold() {
  const float beats = applyNoteLenghtTarget->size.y;
  // Half of what the head gains over a single beat, so the look grows away from the hit end only.
  // For 4 beats it is 1.125, which puts the head at 1.575.
  const float middle = (beats - 1) * kHeadPerBeat / 2;
  GetNoteDetecter()->lengthLongNote = beats;
  SliceHead(beats);
  meshRenderer->GetNode()->SetLocalPosition({middle + 0.45f, 0, 0});
  if (!pressedSpriteRenderer) return;
  pressedSpriteRenderer->GetNode()->SetLocalScale({(beats / 2 + 3) * 1.16f, kPressedScale, kPressedScale});
  pressedSpriteRenderer->GetNode()->SetLocalPosition({middle + 0.05f, 0, kPressedDepth});
}

void Note::SliceHead(float beats) { meshRenderer->stretch.x = beats * kHeadPerBeat; }

void Note::ShowLengthLeft(float beats) {
  SliceHead(beats);
  GetNoteDetecter()->ShowLength(beats);
  if (!pressedSpriteRenderer) return;
  pressedSpriteRenderer->GetNode()->SetLocalScale({kPressedScale * beats / 2 + 1.5f, kPressedScale, kPressedScale});
}

void Note::DoLongNoteScale(Action callback) {
  const float beats = applyNoteLenghtTarget->size.y;
  const float slowness = SongItem::kDefaultSpeed / songManager->trackManager->beatSize;
  // Counted in whole beats: 3.2 beats at 0.5 seconds shrink in 4 * 0.5 * 0.25 = 0.5 seconds at the
  // default speed. Twice the beat size halves that.
  const float duration = std::ceil(beats) * songManager->secPerBeat * kShrinkShare * slowness;
  SlideToHead(meshRenderer, duration);
  SlideToHead(pressedSpriteRenderer, duration);
  const float interval = CurrentSave().deviceTier == DeviceTier::Low ? kLowTierRedrawSeconds : kRedrawSeconds;
  TweenLengthEveryInterval(beats, duration, interval, std::move(callback));
}

void Note::TweenLengthEveryInterval(float startValue, float duration, float interval, Action callback) {
  const auto redraw = [this, interval, last = Time::Now()](float beats) mutable {
    // The tween calls this every time it advances, and calls that come too soon are dropped to
    // save redraws.
    if (Time::Now() - last < interval) return;
    last = Time::Now();
    ShowLengthLeft(beats);
  };
  TweenValue(this, startValue, 0, duration, redraw).SetEase(Ease::Linear).OnComplete(std::move(callback));
}

Routine Note::DoScaleHoldNote(float scale, float duration) {
  constexpr float kStepSeconds = 0.05f;
  float current = scale;
  for (int step = 0; step < CeilToInt(duration / kStepSeconds); ++step) {
    // The last step can overshoot, hence the floor at 0. A duration of 0.22 takes 5 steps, which
    // together would remove 0.25 / 0.22 of the length.
    current = std::max(0.f, current - scale * kStepSeconds / duration);
    Log::Info("Time: {:.2f}s - aCurrent: {:.2f}", static_cast<float>(step) * kStepSeconds, current);
    ShowLengthLeft(current);
    co_await Seconds(kStepSeconds);
  }
  Log::Info("Finished! a = 0");
}

void Note::StopHold() {
  LongNoteDetecter* detecter = GetNoteDetecter();
  if (!detecter) return;
  // The length is tweened on the note itself and the slides on the nodes of the two looks, so each
  // must be stopped separately.
  KillTweens(this);
  KillTweens(meshRenderer->GetNode());
  if (pressedSpriteRenderer) KillTweens(pressedSpriteRenderer->GetNode());
  detecter->StopAllRoutines();
}

}  // namespace qv::Tessaline
