/*
 * Keeps the running numbers of a match and announces each change to the HUD and other listeners. A
 * note's points arrive with bonuses included and are multiplied here by the factor of its grade.
 * The player's gains go through UpdateScore, the bot's announced gains through AnnounceBotPoints.
 * Stages advance by one per stage-end note, and ResetStageGame starts them over.
 */
#include "game/rhythm/scoring/StatsSystem.h"

#include "engine/core/Format.h"
#include "game/data/save/GameSave.h"
#include "game/framework/Observer.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/Streaks.h"
#include "game/services/analytics/Analytics.h"

namespace qv::Tessaline {
namespace {

std::string StageText(int stage) {
  // Stages 0 and 1 read as the intro, 2 to 4 by number, 5 as the final one and 6 as completed.
  if (stage <= 1) return "Intro stage";
  if (stage < StatsSystem::MaxStage) return fmt::format("Stage {}", stage);
  return stage == StatsSystem::MaxStage ? "Final stage" : "Completed";
}

}  // namespace

void StatsSystem::Awake() {
  songManager_ = GetNode()->Get<SongManager>();
  songManager_->onSongStartPlay.AddListener({this, &StatsSystem::ClearStats});
}

void StatsSystem::Start() { UpdateScoreDisplay(); }

void StatsSystem::AddCombo(bool addCombo, TrackComboIndex index, double addScore) {
  HitLevel& level = levels.values.at(static_cast<int>(index));
  // Sent before the count goes up, so listeners see the count without this note.
  Notify(ObserverNameEvent::UPDATE_HIT_LEVEL, level);
  if (addCombo) {
    ++combo;
    songManager_->streaks->AddStreak();
  } else {
    // Only the streak ends here; the combo keeps its value until ComboSystem breaks or clears it.
    songManager_->streaks->ResetStreak();
  }
  if (combo > maxCombo) {
    maxCombo = combo;
    onMaxComboUpdate.Invoke(std::to_string(maxCombo));
  }
  ++level.count;
  // At a factor of 0.5, a note worth 132 points adds 66.
  UpdateScore(level.scorePrecentage * addScore);
  level.onCountUpdate.Invoke(std::to_string(level.count));
  onComboStatusUpdate.Invoke(level.name);
}

void StatsSystem::AddComboBot(bool addCombo, TrackComboIndex index, double addScore) {
  addCombo ? songManager_->streaks->AddStreakBot() : songManager_->streaks->ResetStreakBot();
  ++levelBots.at(static_cast<int>(index)).count;
  // Used for ordinary notes as well, since it only adds points; the count was raised above.
  AddScoreLongNoteBot(index, addScore);
}

void StatsSystem::AddScoreLongNote(TrackComboIndex index, double addScore) {
  const HitLevel& level = levels.values.at(static_cast<int>(index));
  UpdateScore(level.scorePrecentage * addScore);
  onComboStatusUpdate.Invoke(level.name);
}

void StatsSystem::AddScoreLongNoteBot(TrackComboIndex index, double addScore) {
  AnnounceBotPoints(levelBots.at(static_cast<int>(index)).scorePrecentage * addScore);
}

void StatsSystem::AddEndNoteScore() {
  UpdateScore(ScoreEndNote);
  UpdateStageGame(true);
  UpdateScoreDisplay();
}

void StatsSystem::AddScoreEndNotebot() { AnnounceBotPoints(ScoreEndNote); }

void StatsSystem::AnnounceBotPoints(double points) {
  // The sum keeps full precision and only the announced text is rounded, so rounding errors do not
  // pile up.
  scoreBot += points;
  Notify(ObserverNameEvent::UPDATE_SCORE_TEAM_B, std::to_string(RoundScore(scoreBot)));
}

void StatsSystem::UpdateScore(double value) {
  score += value;
  UpdateScoreDisplay();
  // Passes on the points just gained, not the total.
  if (songManager_->match->IsSimpleBot()) Notify(ObserverNameEvent::SIMPLE_BOT_ACTION, value);
}

void StatsSystem::UpdateScoreDisplay() {
  // The first listener gets the unrounded score, the second a whole number: 66.5 is announced
  // there as 66.
  onScoreUpdate.Invoke(FormatShortest(score));
  Notify(ObserverNameEvent::UPDATE_SCORE_GAMEPLAY, std::to_string(RoundScore(score)));
}

void StatsSystem::AddMissed(int addMissed) {
  missed += addMissed;
  onMissedUpdate.Invoke(std::to_string(missed));
}

void StatsSystem::ClearStats() {
  for (HitLevel& level : levels) {
    level.count = 0;
    level.onCountUpdate.Invoke("0");
  }
  for (HitLevel& level : levelBots) level.count = 0;
  // The combo and its maximum are left to ComboSystem, and the stage to ResetStageGame.
  missed = 0;
  score = scoreBot = 0;
  UpdateScoreDisplay();
}

void StatsSystem::UpdateStageGame(bool haveAnim) {
  // The old stage number doubles as the zero-based speed index of the stage now starting: leaving
  // stage 2 gives index 2 for stage 3. Leaving stage 5 makes currentStage 6 and ends the song
  // instead.
  const int completed = currentStage++;
  songManager_->UpdateSongSpeedByStage(completed);
  if (currentStage > MaxStage) {
    songManager_->match->ShowAnimEndSong();
  } else {
    // A reset leaves stage 0, which was not played and is not logged.
    if (completed > 0) LogCompletedStage(completed);
    if (haveAnim) songManager_->match->ShowAnimEndStage();
  }
  Notify(ObserverNameEvent::UPDATE_STAGE_GAMEPLAY, StageText(currentStage));
}

void StatsSystem::ResetStageGame() {
  // The step that follows lands on stage 1 with speed index 0, without an animation.
  currentStage = 0;
  UpdateStageGame(false);
}

void StatsSystem::LogCompletedStage(int stage) const {
  const int songID = songManager_->defaultSong ? songManager_->defaultSong->songID : 0;
  // Until the save has counted a game, stages are logged as tutorial stages, with the play time in
  // place of the mode.
  if (CurrentSave().countPlayGame > 0) {
    LogPlayerEvent(AnalyticNameEvent::stage_complete + std::to_string(stage),
                   {{"song_id", songID}, {"mode", songManager_->match->isPVP ? "PVP" : "PVE"}});
  } else {
    LogPlainEvent(AnalyticNameEvent::tutorial_stage + std::to_string(stage),
                  {{"song_id", songID}, {"playtime", CurrentSave().playTime}});
  }
}

}  // namespace qv::Tessaline
