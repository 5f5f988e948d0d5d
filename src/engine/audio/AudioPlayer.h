#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

namespace qv {

/// Plays one clip at a time on the audio clock. In a scene, use `AudioSource`.
class AudioPlayer {
 public:
  AudioPlayer() = default;
  /// A copy has the clip and the settings, and is stopped.
  AudioPlayer(const AudioPlayer& other);
  AudioPlayer& operator=(const AudioPlayer&) = delete;
  ~AudioPlayer();

  const AudioClipPtr& Clip() const { return clip_; }
  /// A different clip stops the player and puts it at 0.
  void SetClip(AudioClipPtr clip);

  /// Plays on from `Time()` when paused or stopped; starts over when playing or at the end.
  void Play();
  /// The same, but starting when `Audio::Now()` reaches `audioTime`.
  void PlayScheduled(double audioTime);
  void Pause();
  /// Back to 0. Ends the one-shots too.
  void Stop();
  /// Also while waiting for a scheduled start.
  bool IsPlaying() const;

  /// Seconds into the clip: the start position until a scheduled start, exactly the clip's length at the end.
  float Time() const;
  /// Clamped to the clip. Keeps a scheduled start, and a pause.
  void SetTime(float seconds);

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool IsLooping() const { return loop_; }
  void SetLoop(bool loop);

  /// Plays `clip` once, over whatever else is playing, at this player's volume and pitch.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

 private:
  double Position() const;
  Voice MakeVoice(std::shared_ptr<SampleBuffer> buffer, float gain) const;
  void StartVoice(double frame, double position);
  void StopVoice();
  void ContinueWithNewSettings();

  AudioClipPtr clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;

  std::shared_ptr<SampleBuffer> buffer_;  ///< Held from the first play on, so that a pause keeps what is decoded.
  std::optional<Voice> voice_;
  double restPosition_ = 0;  ///< In clip frames, while there is no voice.
  std::vector<Voice> oneShots_;
};

}  // namespace qv
