/*
 * Plays each effect on a source taken from a pool that grows on demand up to `kMaxSources`.
 * `TakeSource` moves the source it hands out to the back of the list, and that order is what lets
 * `Find` and the cutting off of old effects simply take the first match.
 */
#include "engine/audio/SoundEffectPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/scene/Node.h"

namespace qv {

AudioSource* SoundEffectPlayer::Play(const AudioClipPtr& clip, bool loop, float volume) {
  AudioSource* source = clip ? TakeSource() : nullptr;
  if (!source) return nullptr;
  source->Stop();
  source->SetClip(clip);
  source->SetLoop(loop);
  source->SetVolume(volume);
  // A pooled source keeps what its last user set, so the pitch is put back.
  source->SetPitch(1);
  source->Play();
  return source;
}

AudioSource* SoundEffectPlayer::Find(const AudioClipPtr& clip) const {
  for (AudioSource* source : sources_) {
    if (source && source->Clip() == clip && source->IsPlaying()) return source;
  }
  return nullptr;
}

// Ends only because a stopped source no longer counts as playing, so `Find` moves on to the next.
void SoundEffectPlayer::Stop(const AudioClipPtr& clip) {
  while (AudioSource* source = Find(clip)) source->Stop();
}

void SoundEffectPlayer::StopAll() {
  for (AudioSource* source : sources_) {
    if (source) source->Stop();
  }
}

AudioSource* SoundEffectPlayer::TakeSource() {
  std::erase_if(sources_, [](const AudioSource* source) { return !source; });
  auto taken = std::ranges::find_if(sources_, [](const AudioSource* source) { return !source->IsPlaying(); });
  if (taken == sources_.end() && Count(sources_) < kMaxSources) {
    return sources_.emplace_back(GetNode()->AddChild("Effect")->Add<AudioSource>());
  }
  if (taken == sources_.end()) {
    taken = std::ranges::find_if(sources_, [](const AudioSource* source) { return !source->IsLooping(); });
  }
  if (taken == sources_.end()) return nullptr;
  // Keeps the others in order: taking the first of a, b, c leaves b, c, a.
  std::rotate(taken, taken + 1, sources_.end());
  return sources_.back();
}

}  // namespace qv
