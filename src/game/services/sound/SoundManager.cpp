/*
 * Plays effects by index or clip and runs a single music source, both gated by switches read from
 * the save. Starting music of either kind first goes through `StopSoundBGM`, which ends the
 * running preview and fade, so the two never compete for the source. A button's click is only
 * noted when it happens and played in `LateUpdate`, unless another effect has started by then.
 * `HoldForAd` and `ResetSound` work as a pair around an ad, with the held sources kept in between.
 */
#include "game/services/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundEffectPlayer.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/SceneName.h"
#include "game/services/sound/MatchSong.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

constexpr float kFadeInSeconds = 0.25f;

// Until the save is loaded, the player's switches are unknown and nothing sounds.
bool IsMusicMuted() { return !GameSaveManager::CurrentSave || !CurrentSave().MusicOn; }
bool AreEffectsMuted() { return !GameSaveManager::CurrentSave || !CurrentSave().SoundOn; }

bool IsMatchSongPlaying() {
  const MatchSong* match = Outlet<MatchSong>::Get();
  return !SceneName::IsMenu() && match && match->IsMatchSongPlaying();
}

// The enum's own names serve as file names. An index without a file is left out, so `ClipOf` gives
// null for it and playing it does nothing.
std::vector<SoundFXItem> LoadEffects() {
  std::vector<SoundFXItem> items;
  for (int i = 0; i < static_cast<int>(SoundIndex::COUNT); ++i) {
    const auto index = static_cast<SoundIndex>(i);
    if (AudioClipPtr clip = LoadSound(EnumName(index))) items.push_back({index, std::move(clip)});
  }
  return items;
}

}  // namespace

void SoundManager::Awake() {
  bgmSource = GetNode()->GetOrAdd<AudioSource>();
  effects_ = GetNode()->GetOrAdd<SoundEffectPlayer>();
  if (soundFXItems.empty()) soundFXItems = LoadEffects();
  for (const SoundFXItem& item : soundFXItems) {
    // `emplace` leaves an existing entry alone, so of two items with one index the first keeps its
    // clip.
    const bool isNew = dicSoundFXs.emplace(item.soundFXIndex, item).second;
    if (!isNew) Log::Error("The sound {} is listed twice", EnumName(item.soundFXIndex));
  }
  Outlet<MusicPlayer>::Connect(this);
  Button::SetClickSound({this, [this] { isClickDue_ = true; }});
}

void SoundManager::LateUpdate() {
  if (std::exchange(isClickDue_, false)) PlaySoundFX(SoundIndex::Click);
}

void SoundManager::PlaySoundFX(SoundIndex soundIndex, bool isLoop) { PlaySoundFX(ClipOf(soundIndex), isLoop); }

void SoundManager::PlaySoundFX(const AudioClipPtr& audioClip, bool isLoop) {
  if (!audioClip || AreEffectsMuted() || isHeldForAd_) return;
  // Cleared only once the effect is sure to start: a missing clip returns above and leaves the
  // ordinary click due.
  isClickDue_ = false;
  effects_->Play(audioClip, isLoop);
}

void SoundManager::PauseSoundFX(SoundIndex soundIndex) { PauseSoundFX(ClipOf(soundIndex)); }

void SoundManager::PauseSoundFX(const AudioClipPtr& audioClip) { effects_->Stop(audioClip); }

bool SoundManager::CheckSoundFXAvailable(SoundIndex soundIndex) const { return GetSoundFX(ClipOf(soundIndex)); }

AudioSource* SoundManager::GetSoundFX(const AudioClipPtr& audioClip) const { return effects_->Find(audioClip); }

void SoundManager::StopAll() {
  effects_->StopAll();
  StopSoundBGM();
}

void SoundManager::AddSoundBGM(AudioClipPtr soundBGM) { lsSoundBGMs = {std::move(soundBGM)}; }

void SoundManager::PlaySoundBGM(float /*volume*/, bool isLoop) {
  StopSoundBGM();
  if (lsSoundBGMs.empty()) return;
  bgmSource->SetClip(lsSoundBGMs.front());
  // The source runs silently even with music switched off, so that `ResumeSoundBGM` only has to
  // raise the volume once it is switched on.
  bgmSource->SetVolume(0);
  bgmSource->SetLoop(isLoop);
  bgmSource->Play();
  if (IsMusicMuted()) return;
  fadeIn_ = TweenValue(this, 0, 1, kFadeInSeconds, [this](float volume) { bgmSource->SetVolume(volume); });
}

void SoundManager::PlayBGMInTime(AudioClipPtr audioClip, float startTime, float endTime, bool isLoop) {
  if (IsMatchSongPlaying()) return;
  StopSoundBGM();
  AddSoundBGM(audioClip);
  coroutine = StartRoutine(Preview(std::move(audioClip), startTime, endTime, isLoop));
}

Routine SoundManager::Preview(AudioClipPtr audioClip, float startTime, float endTime, bool isLoop) {
  bgmSource->SetClip(audioClip);
  bgmSource->SetTime(startTime);
  bgmSource->SetVolume(IsMusicMuted() ? 0 : 1);
  bgmSource->Play();

  // Counts played time rather than elapsed time: a slice from 30 to 45 gives 15 seconds, and
  // frames spent paused take nothing off. Waiting before the test means that even an empty slice
  // takes a frame, so a looping one cannot restart itself endlessly within a single frame.
  double secondsLeft = endTime - startTime;
  do {
    co_await NextFrame();
    if (!isMusicPaused_) secondsLeft -= Time::Delta();
  } while (secondsLeft > 0);

  if (!isLoop) co_return;
  bgmSource->Stop();
  // Each round starts through the public method, so a preview is not repeated once a match's song
  // plays.
  PlayBGMInTime(audioClip, startTime, endTime, isLoop);
}

void SoundManager::PauseSoundBGM() {
  isMusicPaused_ = true;
  bgmSource->Pause();
}

void SoundManager::StopSoundBGM() {
  coroutine.Stop();
  fadeIn_.Kill();
  isMusicPaused_ = false;
  bgmSource->Stop();
}

void SoundManager::ResumeSoundBGM() {
  Log::Info("pause: {}", FormatBool(IsMusicMuted()));
  // Returning before the flag is cleared keeps a paused preview's countdown on hold while music is
  // off.
  if (IsMusicMuted()) return;
  isMusicPaused_ = false;
  bgmSource->SetVolume(1);
  // Playing again would take a running preview out of its slice, to the top of the song.
  if (!coroutine || !bgmSource->IsPlaying()) bgmSource->Play();
}

void SoundManager::HoldForAd() {
  if (std::exchange(isHeldForAd_, true)) return;
  // The music is paused before the sweep, which therefore passes over it. That keeps it out of
  // `heldSources_`, and so out of what `ResetSound` starts again.
  if (bgmSource->IsPlaying()) PauseSoundBGM();
  for (const Scene* scene : Scenes::Loaded()) {
    for (AudioSource* source : scene->Root()->GetAllInChildren<AudioSource>()) {
      if (!source->IsPlaying()) continue;
      source->Pause();
      heldSources_.emplace_back(source);
    }
  }
}

void SoundManager::ResetSound() {
  isHeldForAd_ = false;
  for (AudioSource* source : std::exchange(heldSources_, {})) {
    if (source) source->Play();
  }
}

// The chosen clip stays in `lsSoundBGMs`, so `GetSongLength` still reports it and `PlaySoundBGM`
// can start it again.
void SoundManager::RemoveBGM() {
  bgmSource->SetClip(nullptr);
  StopAllRoutines();
}

float SoundManager::GetTimeBGM() const { return bgmSource->Time(); }

float SoundManager::GetSongLength() const {
  return lsSoundBGMs.empty() || !lsSoundBGMs.front() ? 0 : lsSoundBGMs.front()->Length();
}

AudioSource* SoundManager::GetBGMSource() const { return bgmSource; }

AudioClipPtr SoundManager::ClipOf(SoundIndex soundIndex) const {
  const auto found = dicSoundFXs.find(soundIndex);
  return found == dicSoundFXs.end() ? nullptr : found->second.soundFXClip;
}

}  // namespace qv
