/*
 * Moves the song and its lanes backwards in small steps, driven by a timed tween or, in a lesson,
 * by a routine that runs while isRollback is set. Both step through RewindOneFrame. Each start
 * cancels whatever rewind is under way, so that two do not pull the audio back at once.
 */
#include "engine/audio/AudioSource.h"
#include "game/framework/Observer.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::Tessaline {

void SongManager::RollbackNote() {
  timerCountdown += timerRollBackNote;
  SlideBack(timerRollBackNote, {this, &SongManager::ResumeSong});
}

void SongManager::RollbackNote(float timerRollback) {
  SlideBack(timerRollback, {this, [] { Notify(ObserverNameEvent::CAN_TOUCH, true); }});
}

void SongManager::SlideBack(float seconds, Action onDone) {
  CancelRewinds();
  // The tween's value is ignored; it serves as a timer that asks for a step at each update.
  rewind_ = TweenValue(this, 0, 1, seconds, [this](float) { RewindOneFrame(); }).OnComplete(std::move(onDone));
}

void SongManager::RewindOneFrame() {
  if (!audioSource || !songHasStarted) return;
  audioSource->SetTime(audioSource->Time() - Time::Delta());
  songPosition = audioSource->Time();
  trackManager->UpdateTrack(songPosition, secPerBeat);
}

void SongManager::RollbackTutorialNote() {
  CancelRewinds();
  // Set after CancelRewinds, which clears it; in the other order the routine would end without a
  // step.
  isRollback = true;
  rollBackCoroutine = StartRoutine(RewindLesson());
}

Routine SongManager::RewindLesson() {
  co_await NextFrame();
  while (isRollback && songPosition > 0) {
    RewindOneFrame();
    co_await NextFrame();
  }
  // Still set at the song's start: no note is coming back to wait on the line.
  if (isRollback) ResumeSong();
}

void SongManager::StopCoroutineRollBack() { rollBackCoroutine.Stop(); }

void SongManager::CancelRewinds() {
  rewind_.Kill();
  isRollback = false;
  StopCoroutineRollBack();
}

}  // namespace qv::Tessaline
