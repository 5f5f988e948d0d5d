#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/motion/Tween.h"
#include "game/data/Outlets.h"
#include "game/framework/Singleton.h"
#include "game/services/sound/SoundIndex.h"

namespace qv {

class AudioSource;
class SoundEffectPlayer;

struct SoundFXItem {
  SoundIndex soundFXIndex = SoundIndex::Click;
  AudioClipPtr soundFXClip;
};

/// The effects, and the one music channel of the menus, under the player's two switches. The rhythm engine plays a
/// match's song itself.
///
/// Every button clicks, except in a frame in which another effect starts: a handler's own sound replaces the click.
class SoundManager : public SingletonMono<SoundManager>, public MusicPlayer {
 public:
  /// Left empty, it is filled with the content's effects on waking.
  std::vector<SoundFXItem> soundFXItems;

  void Awake() override;
  void LateUpdate() override;

  void PlaySoundFX(SoundIndex soundIndex, bool isLoop = false);
  void PlaySoundFX(const AudioClipPtr& audioClip, bool isLoop = false);
  /// Stops the effect; it is not resumed.
  void PauseSoundFX(SoundIndex soundIndex);
  void PauseSoundFX(const AudioClipPtr& audioClip);
  /// Whether the effect is playing.
  bool CheckSoundFXAvailable(SoundIndex soundIndex) const;
  /// Null while the clip is not playing.
  AudioSource* GetSoundFX(const AudioClipPtr& audioClip) const;
  /// The effects and the music.
  void StopAll();

  /// Chooses the clip of the next `PlaySoundBGM`.
  void AddSoundBGM(AudioClipPtr soundBGM) override;
  /// From the start, fading in to full volume.
  void PlaySoundBGM(float volume, bool isLoop) override;
  /// Previews a slice of a song, given in seconds. Ignored while a match's song plays.
  void PlayBGMInTime(AudioClipPtr audioClip, float startTime, float endTime, bool isLoop) override;
  /// Holds a preview where it is.
  void PauseSoundBGM();
  /// Ends a preview.
  void StopSoundBGM();
  void ResumeSoundBGM();
  void RemoveBGM();
  /// In seconds.
  float GetTimeBGM() const;
  float GetSongLength() const;
  AudioSource* GetBGMSource() const;
  /// A full-screen ad holds every sound where it is, as a phone does for the app under it, and no new effect starts.
  void HoldForAd();
  /// Called after an ad: the held sounds go on, all but the music, which waits for `ResumeSoundBGM`.
  void ResetSound();

 private:
  AudioClipPtr ClipOf(SoundIndex soundIndex) const;
  Routine Preview(AudioClipPtr audioClip, float startTime, float endTime, bool isLoop);

  std::map<SoundIndex, SoundFXItem> dicSoundFXs;
  /// Holds one clip at most.
  std::vector<AudioClipPtr> lsSoundBGMs;
  Ref<AudioSource> bgmSource;
  /// The preview, if one runs.
  RoutineHandle coroutine;

  Ref<SoundEffectPlayer> effects_;
  Tween fadeIn_;
  bool isMusicPaused_ = false;
  bool isClickDue_ = false;
  bool isHeldForAd_ = false;
  std::vector<Ref<AudioSource>> heldSources_;
};

}  // namespace qv
