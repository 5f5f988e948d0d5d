/*
 * Turns play, pause and seek calls into voices handed to `Audio`, and tells the place in the clip
 * by the frame heard, not the frame mixed. While there is a voice, the place comes from it;
 * otherwise from `restPosition_`. A new place, pitch or loop setting replaces a playing voice,
 * while volume glides on the same one. One-shots already started answer only to `Stop`.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/SampleBuffer.h"

namespace qv {
namespace {

constexpr float kMinPitch = 0.01f;

bool HasEnded(const Voice& voice) { return voice.EndFrame() <= Audio::HeardFrame(); }

void Launch(Voice& voice) {
  if (Audio::HasDevice()) voice.buffer->DecodeAhead(static_cast<std::int64_t>(voice.startPosition));
  Audio::Submit(voice);
}

}  // namespace

// Leaves the voices behind, as each player's destructor stops those it holds.
AudioPlayer::AudioPlayer(const AudioPlayer& other)
    : clip_(other.clip_), volume_(other.volume_), pitch_(other.pitch_), loop_(other.loop_) {}

AudioPlayer::~AudioPlayer() { Stop(); }

void AudioPlayer::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  StopVoice();
  restPosition_ = 0;
  // `StartVoice` fetches a buffer only when there is none, so the old sound would play on under
  // the new clip.
  buffer_.reset();
  clip_ = std::move(clip);
}

void AudioPlayer::Play() { PlayScheduled(0); }

void AudioPlayer::PlayScheduled(double audioTime) {
  if (!clip_) return;
  // A voice that has ended stays in `voice_`, so a clip that ran out starts over too; after
  // `Pause` there is no voice.
  const bool startsOver = voice_ || restPosition_ >= static_cast<double>(clip_->Frames());
  StartVoice(std::round(audioTime * kMixRate), startsOver ? 0 : restPosition_);
}

void AudioPlayer::Pause() {
  restPosition_ = Position();
  StopVoice();
}

void AudioPlayer::Stop() {
  StopVoice();
  restPosition_ = 0;
  for (const Voice& oneShot : oneShots_) Audio::StopVoice(oneShot.id);
  oneShots_.clear();
}

bool AudioPlayer::IsPlaying() const { return voice_ && !HasEnded(*voice_); }

float AudioPlayer::Time() const { return clip_ ? static_cast<float>(Position() / clip_->SampleRate()) : 0; }

void AudioPlayer::SetTime(float seconds) {
  if (!clip_) return;
  const double position = seconds >= clip_->Length()
                              ? static_cast<double>(clip_->Frames())
                              : std::max(0.0, static_cast<double>(seconds) * clip_->SampleRate());
  if (IsPlaying()) {
    StartVoice(voice_->startFrame, position);
  } else {
    StopVoice();
    restPosition_ = position;
  }
}

void AudioPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!IsPlaying()) return;
  voice_->GlideTo(volume_, Audio::NextFrame());
  Audio::Submit(*voice_);
}

void AudioPlayer::SetPitch(float pitch) {
  pitch = std::max(kMinPitch, pitch);
  if (pitch == pitch_) return;
  pitch_ = pitch;
  ContinueWithNewSettings();
}

void AudioPlayer::SetLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  ContinueWithNewSettings();
}

void AudioPlayer::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip) return;
  std::erase_if(oneShots_, HasEnded);
  Voice& oneShot = oneShots_.emplace_back(MakeVoice(clip->Buffer(), volume_ * volumeScale));
  // Laid over the rest, so it need not wait for the sound already on its way to the speaker.
  oneShot.startFrame = Audio::SoonestFrame();
  Launch(oneShot);
}

double AudioPlayer::Position() const {
  if (!voice_) return restPosition_;
  return HasEnded(*voice_) ? static_cast<double>(clip_->Frames()) : voice_->PositionAt(Audio::HeardFrame());
}

Voice AudioPlayer::MakeVoice(std::shared_ptr<SampleBuffer> buffer, float gain) const {
  Voice voice;
  // Clip frames per mix frame: at pitch 2, a clip of half the mix rate gives 2 * 0.5 = 1.
  voice.step = static_cast<double>(pitch_) * buffer->Format().sampleRate / kMixRate;
  voice.buffer = std::move(buffer);
  voice.startFrame = Audio::NextFrame();
  voice.gain = voice.previousGain = gain;
  return voice;
}

void AudioPlayer::StartVoice(double frame, double position) {
  StopVoice();
  if (!buffer_) buffer_ = clip_->Buffer();
  voice_ = MakeVoice(buffer_, volume_);
  // A start in the past moves up: asked for frame 1000 when the next is 5000, it starts at 5000.
  // `Play` asks for 0.
  voice_->startFrame = std::max(voice_->startFrame, frame);
  voice_->startPosition = position;
  voice_->loop = loop_;
  Launch(*voice_);
}

void AudioPlayer::StopVoice() {
  if (voice_) Audio::StopVoice(voice_->id);
  voice_.reset();
}

void AudioPlayer::ContinueWithNewSettings() {
  // The running voice keeps its old step, so `Position()` still holds after `pitch_` has changed.
  // Both arguments are worked out before `StartVoice` drops that voice.
  if (IsPlaying()) StartVoice(voice_->startFrame, Position());
}

}  // namespace qv
