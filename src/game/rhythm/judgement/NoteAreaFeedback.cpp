/*
 * Gives a lane its sound, effects and animations, and ties the end of a pressed note to them. A
 * press moves the marker and queues a kill for when the frame's touches are judged; the kill may
 * then play an animation before the note goes back to the track manager. Notes are reused, so
 * these delayed calls are bound to the spawn they were made for. The highlight and the arrow share
 * one fade, which replaces any fade still running on the same sprite.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/effects/TapEffectPool.h"
#include "game/rhythm/judgement/NoteArea.h"
#include "game/rhythm/judgement/Swipes.h"
#include "game/rhythm/lanes/Track.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::Tessaline {
namespace {

constexpr float kHighlightAlpha = 0.4f;
constexpr float kMarkerDepth = -0.1f;
constexpr float kArrowDistance = 2;
constexpr float kArrowSeconds = 0.3f;
constexpr float kArrowFadeSeconds = 0.1f;

/// Shows the sprite in that colour and fades it out, in place of any earlier fade.
Tween Flash(SpriteRenderer* sprite, Color color, float seconds) {
  // An earlier fade left running would go on writing the alpha and would hide the sprite in the
  // middle of the new one.
  KillTweens(sprite);
  sprite->color = color;
  sprite->SetActive(true);
  return TweenValue(sprite, color.a, 0, seconds, [sprite](float alpha) { sprite->color.a = Clamp01(alpha); })
      .OnComplete({sprite, [sprite] { sprite->SetActive(false); }});
}

/// Calls `act` only if the note's object has not gone back to the pool meanwhile.
auto ForThisSpawn(Note& note, std::function<void(Note&)> act) {
  // The object outlives the note in the pool, so the reference alone would still look valid; the
  // spawn number tells whether it now stands for another note.
  return [note = Ref<Note>(&note), spawn = note.spawnNumber, act = std::move(act)] {
    if (note && note->spawnNumber == spawn) act(*note);
  };
}

}  // namespace

void NoteArea::PlayHitSound(const Note& note) {
  if (!note.noHitSound && track->trackHitAudio && CurrentSave().SoundOn)
    track->trackHitAudio->PlayOneShot(note.hitSound);
}

void NoteArea::EmitEffectIfNeeded() {
  if (!effect || !currentNote || currentNote->noTapEffect) return;
  effect->EmitEffects(tapEffectCustomTarget ? tapEffectCustomTarget.Get() : currentNote->GetNode());
}

void NoteArea::PlayAnimWhenPressNote(Note& note, bool isCombo) {
  note.EnablePressedSpriteNote(true);
  note.SetAnimWhenPressed();
  note.GetNode()->SetParent(track->GetNode(), true);

  // On a combo the marker may go to the lane's perfect spot instead of where the note was met.
  const bool snaps = isCombo && RemoteConfigManager::configSnapNote;
  transFakeNote->SetPosition((snaps ? Match().GetTransPerfect(index) : note.GetNode())->Position());
  // Only the depth changes; x and y stay as just placed.
  transFakeNote->SetLocalPosition({Vec2(transFakeNote->LocalPosition()), kMarkerDepth});
  // Switched off first, so that the marker is enabled anew even if it still shows from the last
  // press.
  transFakeNote->SetActive(false);
  transFakeNote->SetActive(true);

  const auto kill = ForThisSpawn(note, [this](Note& pressed) { KillNote(pressed); });
  const auto finish = [this, kill] {
    // The kill is skipped if the note is gone, but the lesson goes on either way.
    kill();
    ContinueLesson();
  };
  // Takes no time, but waits until the frame's other touches have been judged.
  TweenValue(this, 0, 1, 0, [](float) {}).OnComplete({this, finish});
}

void NoteArea::PlayKillAnim(Note& note) {
  note.parentTrack->ForgetNote(note);
  note.GetNode()->SetParent(track->GetNode(), true);
  // Value and duration are both the clip's length and the ease is linear, so the script gets the
  // elapsed seconds: 0.2 seconds in, it gets 0.2.
  TweenValue(&note, 0, note.killAnim->length, note.killAnim->length,
             [&note](float time) {
               if (note.progress.isKilled && note.killAnim->script) note.killAnim->script(*note.GetNode(), time);
             })
      .SetEase(Ease::Linear)
      .OnComplete({this, ForThisSpawn(note, [this](Note& killed) { songManager->trackManager->RemoveNote(killed); })});
}

void NoteArea::PlayHighlightAnimation() {
  Flash(sprHighline, songManager->currentNodeColor.colorNode.WithAlpha(kHighlightAlpha), timerHighlight)
      .SetEase(easeHighlight);
}

void NoteArea::ShowArrowAnim(Note::SwipeDirection direction) {
  // On the lane, x is up the screen and y to the left, which is where the arrow points unturned.
  const Vec2 onScreen = SwipeVector(direction);
  // A screen vector of (0, 1), upwards, becomes (1, 0) and turns the arrow by -90 degrees; (-1,
  // 0), to the left, becomes (0, 1) and needs no turn.
  const Vec2 along{onScreen.y, -onScreen.x};
  Node* arrow = spriteArrow->GetNode();
  KillTweens(arrow);
  arrow->SetLocalPosition({});
  arrow->SetLocalEuler({0, 0, Degrees(std::atan2(-along.x, along.y))});
  TweenLocalPosition(arrow, {along * kArrowDistance, 0}, kArrowSeconds);
  // The fade waits 0.3 - 0.1 = 0.2 seconds, so it ends together with the move.
  Flash(spriteArrow, songManager->currentNodeColor.colorNode, kArrowFadeSeconds)
      .SetDelay(kArrowSeconds - kArrowFadeSeconds);
  if (direction == Note::SwipeDirection::Up) Match().ShowAnimSwipe();
}

}  // namespace qv::Tessaline
