/*
 * Runs a song from start to finish and is the clock for the lanes. PlaySong copies the chart's
 * settings, starts the audio and has the track manager set up its notes. Update then reads the
 * audio's position, moves the lanes by it, reports progress and finishes or loops the song.
 * Pausing, resuming and stopping act on the same flags that Update tests. Skills that last for a
 * share of the song's notes are started here too, through a count kept in the match.
 */
#include "game/rhythm/playback/SongManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/window/Display.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/Observer.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/scoring/ComboSystem.h"
#include "game/rhythm/scoring/StatsSystem.h"
#include "game/rhythm/scoring/Streaks.h"
#include "game/services/bundles/AssetBundleManager.h"

namespace qv::Tessaline {
namespace {

/// This song's long opening is skipped when it follows a lesson.
constexpr int kLongOpeningSongID = 1001;
constexpr float kLongOpeningSeconds = 4.5f;
/// The song cannot be paused once less than a rewind and this much is left.
constexpr float kLastPauseMargin = 0.5f;
constexpr float kSpeedChangeSeconds = 0.5f;

float LengthOf(const AudioClipPtr& clip) { return clip ? clip->Length() : 0; }

std::string MinutesAndSeconds(float seconds) {
  const int whole = static_cast<int>(seconds);
  // Minutes wrap at the hour: 125 seconds give 02:05, and so do 3725.
  return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

}  // namespace

void SongManager::Awake() {
  trackManager = GetNode()->Get<TrackManager>();
  comboSystem = GetNode()->Get<ComboSystem>();
  statsSystem = GetNode()->Get<StatsSystem>();
  streaks = GetNode()->GetOrAdd<Streaks>();
  trackManager->Init(this);
  Listen(this, ObserverNameEvent::COMBO_BOOST, &SongManager::OnComboBoost);
  Listen(this, ObserverNameEvent::COMBO_LOCKER, &SongManager::OnComboLocker);
  Listen(this, ObserverNameEvent::FEVER_MODE, &SongManager::OnFeverMode);
}

void SongManager::Start() {
  if (playOnAwake && defaultSong) PlaySong(defaultSong, 0, false);
}

// A later chart without audio must not be played to this match's song.
void SongManager::OnDestroy() {
  AssetBundleManager* bundles = AssetBundleManager::Find();
  // The comparison leaves alone a clip that was put there after this one was borrowed.
  if (borrowedClip_ && bundles && bundles->songClip == borrowedClip_) bundles->songClip = nullptr;
}

void SongManager::SetDefaultSong(SongItemPtr songItem) {
  const AssetBundleManager* bundles = AssetBundleManager::Find();
  if (songItem && !songItem->clip && bundles && bundles->songClip) {
    // The chart is shared with whoever else has loaded it, so the clip goes into a copy.
    songItem = std::make_shared<SongItem>(*songItem);
    songItem->clip = borrowedClip_ = bundles->songClip;
  }
  // Without a clip, from the chart or from the bundles, the default chart takes the song's place.
  defaultSong = songItem && songItem->clip ? std::move(songItem) : LoadDefaultChart();
  if (defaultSong) streaks->SetScorePerNote();
}

// The song must not be null.
void SongManager::PlaySong(SongItemPtr songItem, float specificStartTime, bool isForcePlay) {
  CancelRewinds();
  // A tween left from the song before would go on writing `beatSize` over the speed set below.
  speedChange_.Kill();
  currentSongItem = std::move(songItem);
  const SongItem& song = *currentSongItem;
  currentIndexColorRange = 0;
  lsColorRanges = song.lsRangeColorNotes;
  songPaused = false;
  songHasStarted = true;
  // Holds back `onSongStart`, which Update raises once Advance has read a position of 0 or more
  // from the audio.
  songPosition = -1;
  timerCountdown = LengthOf(song.clip) + delay;
  delay = song.timerDelayShowNote;

  // Must come before the new override, which saves the current mappings, and before
  // SetupForNewSong, which sorts notes into lanes by them.
  trackManager->ResetMappingOverride();
  if (song.customMidiMapping || song.customPrefabMapping) {
    trackManager->OverrideMapping(song.customMidiMapping, song.customPrefabMapping);
  }
  PickCoinBeats();
  trackManager->beatSize = song.songSpeed;
  currnetNotes = song.GetNotes();
  secPerBeat = BeatsToSeconds(1, song.bpm);
  if (audioSource) StartAudio(specificStartTime, isForcePlay);

  // Needs the beat size, delay, seconds per beat and notes from above: notes are assigned here
  // and, without a pool, also placed.
  trackManager->SetupForNewSong();
  onSongStartPlay.Invoke();
  match->performanceTracker.SetTotalNotes(RoundToInt(song.totalBeat));
}

void SongManager::PlaySong(bool /*isUpdateStage*/, bool isForcePlay) {
  if (!defaultSong) return Log::Warning("Default song is not set!");
  PlaySong(defaultSong, 0, isForcePlay);
  SetUpMatch();
}

void SongManager::PlaySongSelected(SongItemPtr songItem) {
  PlaySong(std::move(songItem), 0, false);
  SetUpMatch();
  statsSystem->ResetStageGame();
}

void SongManager::SetUpMatch() {
  match->OnSetupGameplay(defaultSong && defaultSong->clip ? defaultSong->clip->Name() : "");
}

void SongManager::PickCoinBeats() {
  const ConfigCoin& coins = RemoteConfigManager::configCoin;
  if (!(match->isPVP ? coins.pvp : coins.pve).coinRandomNote) return;
  const glm::ivec2 range(currentSongItem->randomRangeCoin);
  // The floor of 0 matters: with a negative count the loop below would go on to erase from an
  // empty list.
  const int keep = std::max(0, Random::Shared().Range(range.x, range.y));
  lsRandomCoinNotes = currentSongItem->lsBeatIndexCoinNotes;
  // Drops beats at random until `keep` are left: of 10 candidates with 4 to keep, 6 go. A shorter
  // list stays whole.
  while (Count(lsRandomCoinNotes) > keep) {
    lsRandomCoinNotes.erase(lsRandomCoinNotes.begin() + Random::Shared().Range(0, Count(lsRandomCoinNotes)));
  }
}

void SongManager::StartAudio(float startTime, bool isForcePlay) {
  audioSource->SetClip(currentSongItem->clip);
  audioSource->SetPitch(currentSongItem->speedModifier);
  if (isForcePlay) {
    audioSource->Play();
    if (currentSongItem->songID == kLongOpeningSongID) startTime += kLongOpeningSeconds;
  } else {
    // Scheduled on the audio clock, so the sound begins after the delay, while a forced start
    // plays at once.
    audioSource->PlayScheduled(Audio::Now() + delay);
  }
  // Set after both branches because a forced start may have moved it on: for the long opening, 0
  // becomes 4.5.
  audioSource->SetTime(startTime);
}

void SongManager::PauseSong() {
  CancelRewinds();
  // A second pause has still cancelled the rewinds, but does not touch the audio or the animators
  // again.
  if (std::exchange(songPaused, true)) return;
  if (audioSource) audioSource->Pause();
  match->SetSpeedAnimators(0);
}

void SongManager::ResumeSong() {
  match->SetSpeedAnimators(1);
  // With no song under way, resuming starts the default song from the beginning.
  if (!songHasStarted) return PlaySong(false, false);
  if (!std::exchange(songPaused, false)) return;
  CancelRewinds();
  if (audioSource) audioSource->Play();
}

void SongManager::StopSong(bool dontInvokeEvent) {
  Log::Info("stop song: {}", FormatBool(dontInvokeEvent));
  if (audioSource) audioSource->Stop();
  Finish(!dontInvokeEvent);
}

void SongManager::Finish(bool raiseEvent) {
  CancelRewinds();
  songHasStarted = songStartEventInvoked = false;
  // Raised before the lanes are cleared, so listeners still find the notes there, and after the
  // flags are reset, so they see the song as over.
  if (raiseEvent) onSongFinished.Invoke();
  trackManager->ClearAllTracks();
}

void SongManager::Update() {
  if (!songHasStarted) return;
  if (!songStartEventInvoked && songPosition >= 0) {
    songStartEventInvoked = true;
    onSongStart.Invoke();
  }
  // Comes before the test for a pause, since a paused song has to notice that the time scale is
  // back at 1.
  if (songStartEventInvoked && autoTimeScalePause) FollowTimeScale();
  if (songPaused || !audioSource) return;

  Advance();
  if (!HasEnded()) return;
  Finish(true);
  if (looping) PlaySong(currentSongItem, 0, false);
}

void SongManager::FollowTimeScale() {
  // Exactly 1 resumes and exactly 0 pauses; a scale in between, such as 0.5, leaves the state as
  // it is.
  if (songPaused && Time::Scale() == 1) ResumeSong();
  if (!songPaused && Time::Scale() == 0) PauseSong();
}

void SongManager::Advance() {
  // True when the previous frame advanced as well: 41 then 42. After a pause, 41 then 50, the old
  // position is stale, so the clock takes the new one for both.
  const bool wasAdvancing = std::exchange(advancedInFrame_, Time::FrameCount()) == Time::FrameCount() - 1;
  const float before = songPosition;
  songPosition = audioSource->Time();
  const bool isRunning = audioSource->IsPlaying();
  clock_ = {.songPosition = songPosition,
            .realNow = Time::RealNow(),
            .songPositionBefore = wasAdvancing ? before : songPosition,
            .pitch = audioSource->Pitch(),
            .isRunning = isRunning};
  timerCountdown -= Time::Delta();
  // The picture of this frame is seen a little after its start; the lanes are placed for that moment.
  const double shownIn = isRunning ? Display::presentationDelay * audioSource->Pitch() : 0;
  // The lead is in song time: a delay of 0.02 seconds at pitch 1.5 puts the lanes 0.03 ahead.
  // `songPosition` itself stays at the audio's time.
  trackManager->UpdateTrack(static_cast<float>(songPosition + shownIn), secPerBeat);
  // The test also guards the division by the length in ReportProgress.
  if (const float length = LengthOf(currentSongItem->clip); length > 0) ReportProgress(length);
}

void SongManager::ReportProgress(float length) {
  const float played = songPosition / length;
  onSongProgress.Invoke(songPosition);
  onSongProgressFill.Invoke(inverseProgressFill ? 1 - played : played);
  // With a rewind of 3 seconds, the buttons of a 100-second song go at 96.5.
  if (length - songPosition <= timerRollBackNote + kLastPauseMargin) match->HidePauseButtons();
  onSongProgressDisplay.Invoke(progressAsPercentage ? fmt::format("{}%", static_cast<int>(played * 100))
                                                    : MinutesAndSeconds(songPosition));
}

bool SongManager::HasEnded() const {
  // Checked after Advance, whose listeners may have stopped or paused the song in the meantime.
  if (!songHasStarted || songPaused || !currentSongItem->clip || !audioSource->Clip()) return false;
  // A source that has stopped can read 0 again and so miss the length test. Silence at 0 also
  // occurs before a scheduled start, so it counts as the end only when the game has started and
  // the countdown is nearly out.
  const float time = audioSource->Time();
  const bool hasFallenSilent = time == 0 && !audioSource->IsPlaying() && isStartGame &&
                               timerCountdown < ConfigDefault::Instance()->countdownEndGame;
  return time >= currentSongItem->clip->Length() || hasFallenSilent;
}

double SongManager::SongTimeOfPress(std::optional<double> pressedAt) const {
  const bool isCurrent = advancedInFrame_ == Time::FrameCount() && !songPaused;
  // Without a time for the press, or when the clock was not set in this frame, the moment the
  // lanes were last placed for is the best match to what is on screen.
  if (!pressedAt || !isCurrent) return trackManager->placedAt;
  return Tessaline::SongTimeOfPress(clock_, *pressedAt);
}

float SongManager::GetTimerSong() const {
  return audioSource && audioSource->Clip() ? audioSource->Clip()->Length() - timerCountdown : 0;
}

void SongManager::UpdateSongSpeedByStage(int index) {
  if (!currentSongItem || !HasIndex(currentSongItem->lsSongSpeedByStages, index)) return;
  const std::vector<float>& speeds = currentSongItem->lsSongSpeedByStages;
  speedChange_.Kill();
  // Runs from the stage before to this one: index 2 goes from speed 1 to speed 2 of the list.
  // Index 0 has no stage before it and keeps its own speed throughout.
  speedChange_ =
      TweenValue(this, speeds[std::max(index - 1, 0)], speeds[index], kSpeedChangeSeconds, [this](float speed) {
        trackManager->beatSize = speed;
      }).SetEase(Ease::Linear);
}

float SongManager::GetPercentNoteOfSong(float duration) const {
  const float notes = currentSongItem ? currentSongItem->totalBeat : 0;
  Log::Info("percent: {} {}", duration, notes);
  // `duration` is a percentage of the song's notes, not a time: 20 in a song of 150 gives 30.
  // Without a song the result is 0.
  return duration / 100 * notes;
}

// The skills share this one count, so starting another replaces what was left of the last.
void SongManager::StartSkill(float duration) { match->noteCountSkillTeamA = GetPercentNoteOfSong(duration); }

void SongManager::UpdateScoreAccuracy(float duration, float percentBonus) {
  StartSkill(duration);
  Log::Info("UpdateScoreAccuracy: {}", match->noteCountSkillTeamA);
  Notify(ObserverNameEvent::ACCURACY_SCORE, AccuracyScoreData{true, percentBonus});
}

void SongManager::OnComboBoost(ComboBoostData data) {
  // Read before the data is moved away below.
  StartSkill(data.durationPercentNote);
  comboBoostData = std::move(data);
}

void SongManager::OnComboLocker(ComboLockerData data) {
  StartSkill(data.durationPercentNote);
  comboLockerData = std::move(data);
}

void SongManager::OnFeverMode(float duration) {
  StartSkill(duration);
  // Not enough alone: RulesFor also wants the skill's note count above 0 before notes turn into
  // coins.
  isChangeCoinNote = true;
}

}  // namespace qv::Tessaline
