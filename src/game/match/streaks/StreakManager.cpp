/*
 * Feeds hits and misses into the player's and the bot's Streak and passes the result on to the
 * HUD, the effects and the observers. Awake finds the song manager and loads a level table, so it
 * has to run before the other methods. Both sides are measured against that one table, while
 * milestones, effects and the lock-out after a loss concern the player alone.
 */
#include "game/match/streaks/StreakManager.h"

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/match/hud/UIGameplay.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/effects/ConvertEffectFromJson.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv {
namespace {

constexpr float kLockOutSeconds = 2;

// Level index 1 gives Streak1 and index 2 the value after it.
ActionAnimationBeat AnimationOfLevel(int level) {
  return static_cast<ActionAnimationBeat>(static_cast<int>(ActionAnimationBeat::Streak1) + level - 1);
}

const ConfigStreakComboData& MilestoneAfter(int total) {
  return ConfigStreak::Instance()->GetConfigStreakComboByNumber(total);
}

}  // namespace

void StreakManager::Awake() {
  songManager = GetNode()->Get<Tessaline::SongManager>();
  configStreakData = ConfigStreak::Instance()->GetConfigStreakBySongType(songType);
}

void StreakManager::Update() {
  if (intervalLostStreak > 0) intervalLostStreak -= Time::Delta();
}

void StreakManager::OnSetup(SongType type) {
  songType = type;
  player = {};
  songManager->match->EnableVFXGameplay(false);
  comboData = MilestoneAfter(0);
  uiGameplay = UIGameplay::Visible();
  if (!uiGameplay) return;
  bot = {};
  ShowBot();
  ShowPlayer();
}

void StreakManager::SetScorePerNote() {
  GetConfigStreak();
  songManager->trackManager->scorePerNote = ScorePerNote(configStreakData, songManager->defaultSong->beatToScore);
}

void StreakManager::AddStreak() {
  Tessaline::MatchHost& match = *songManager->match;
  const int level = player.curLevelStreak;
  // Checked before the hit is added: with a first level of 10, the effects come on at the sixth
  // hit, when curStreak is already 5.
  if (level == 0 && player.curStreak >= Levels().front() / 2) match.EnableVFXGameplay(true);
  player.Add(Levels());

  // The announced milestone is replaced at once by one looked up from the new total, and the next
  // hits are measured against that.
  if (player.totalStreak >= comboData.number) {
    Notify(ObserverNameEvent::UPDATE_STREAK_COMBO, comboData);
    comboData = MilestoneAfter(player.totalStreak);
  }
  if (player.curLevelStreak > level) {
    match.convertEffectFromJson->DisableBeatAnimation(AnimationOfLevel(level));
    match.convertEffectFromJson->PlayAnimationNote(AnimationOfLevel(player.curLevelStreak));
  }
  ShowPlayer();
}

void StreakManager::ResetStreak() {
  if (isCheatSTreak || intervalLostStreak > 0) return;
  // Further misses are ignored until Update has counted this down, so a burst of them costs one
  // level at most.
  intervalLostStreak = kLockOutSeconds;
  comboData = MilestoneAfter(player.totalStreak);

  Tessaline::MatchHost& match = *songManager->match;
  const int level = player.curLevelStreak;
  player.Lose(Levels());
  if (player.curLevelStreak < level) match.convertEffectFromJson->DisableBeatAnimation(AnimationOfLevel(level));
  if (player.curLevelStreak == 0) match.EnableVFXGameplay(false);
  ShowPlayer();
}

void StreakManager::AddStreakBot() {
  bot.Add(Levels());
  ShowBot();
}

void StreakManager::ResetStreakBot() {
  bot.Lose(Levels());
  ShowBot();
}

void StreakManager::CheatStreak() {
  // Puts the player on a full top level, where a later Lose empties the level without dropping it;
  // totalStreak stays as it was.
  player.curLevelStreak = Count(Levels()) - 1;
  player.curStreak = Levels().back();
  ShowPlayer();
}

void StreakManager::GetConfigStreak() {
  configStreakData = ConfigStreak::Instance()->GetConfigStreakBySongType(SongType::Normal);
}

void StreakManager::ShowPlayer() const {
  if (uiGameplay) uiGameplay->UpdateProgressStreak(player.Progress(Levels()), CurLevelStreak());
}

void StreakManager::ShowBot() const {
  if (uiGameplay) uiGameplay->UpdateProgressStreakTeamB(bot.Progress(Levels()), CurLevelStreakBot());
}

}  // namespace qv
