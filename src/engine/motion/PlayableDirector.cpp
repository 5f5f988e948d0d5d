/*
 * Drives nodes and sounds from one clock. RebuildGraph makes an output for each track and joins it
 * to its bound node; Evaluate then finds each track's clip at the present time and hands it, or
 * null in a gap, to the animator, the node's active state or the audio player. LetGo goes over the
 * same outputs to release animators and stop sounds, so it has to run before they are replaced.
 */
#include "engine/motion/PlayableDirector.h"

#include <algorithm>
#include <utility>

#include "engine/core/Lists.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {

void PlayableDirector::OnEnable() {
  time_ = 0;
  RebuildGraph();
}

void PlayableDirector::OnDisable() { LetGo(); }

void PlayableDirector::Update() {
  // The step that reaches the end lands exactly on the duration and is still evaluated; after it
  // nothing is touched, so what holds then stays.
  if (time_ >= Duration()) return;
  time_ = std::min(time_ + qv::Time::Delta(), Duration());
  Evaluate();
}

void PlayableDirector::SetTime(double time) {
  time_ = std::clamp(time, 0.0, Duration());
  // Sound lets a clip that is already playing run on, so it is stopped here for the next Evaluate
  // to start it at the new place.
  for (Output& output : outputs_) Sound(output, nullptr);
}

void PlayableDirector::RebuildGraph() {
  LetGo();
  if (!IsActiveAndEnabled()) return;
  outputs_.resize(playableAsset->tracks.size());
  for (const auto& [track, node] : bindings_) {
    if (HasIndex(outputs_, track)) outputs_[track].node = node;
  }
  Evaluate();
}

void PlayableDirector::LetGo() {
  for (Output& output : outputs_) {
    Animate(output, nullptr);
    Sound(output, nullptr);
  }
  outputs_.clear();
}

void PlayableDirector::Evaluate() {
  // The asset may have gained or lost tracks since the outputs were made.
  for (int index = 0; index < std::min(Count(outputs_), Count(playableAsset->tracks)); ++index) {
    const TimelineTrack& track = playableAsset->tracks[index];
    const TimelineClip* clip = track.ClipAt(time_);
    Output& output = outputs_[index];
    switch (track.kind) {
      case TrackKind::Animation:
        Animate(output, clip);
        break;
      case TrackKind::Activation:
        if (output.node) output.node->SetActive(clip != nullptr);
        break;
      case TrackKind::Audio:
        Sound(output, clip);
        break;
    }
  }
}

void PlayableDirector::Animate(const Output& output, const TimelineClip* clip) const {
  Animator* animator = output.node ? output.node->Get<Animator>() : nullptr;
  if (!animator) return;
  if (!clip || !clip->animation) return animator->Release();
  // At 120 beats per minute, 1.5 seconds into the clip is beat 3.
  const double unitsPerSecond = clip->animation->keepsToBeat ? playableAsset->beatsPerMinute / 60 : 1;
  animator->Hold(clip->animation, (time_ - clip->start) * unitsPerSecond, clip->WeightAt(time_));
}

void PlayableDirector::Sound(Output& output, const TimelineClip* clip) const {
  const bool wasSounding = std::exchange(output.isSounding, clip && clip->audio);
  if (!output.isSounding) {
    if (wasSounding) output.player.Stop();
    return;
  }
  if (const float volume = clip->WeightAt(time_); volume != output.player.Volume()) output.player.SetVolume(volume);
  if (wasSounding && output.player.Clip() == clip->audio) return;
  output.player.SetClip(clip->audio);
  output.player.SetTime(static_cast<float>(time_ - clip->start));
  output.player.Play();
}

}  // namespace qv
