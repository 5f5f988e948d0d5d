/*
 * Turns a judged note into points with bonuses and hands them to StatsSystem, which holds the
 * combo and the scores. The skill state it reads and clears lives in SongManager and MatchHost. A
 * player's note takes the skill bonus, then uses up one note of each running skill count, then
 * takes the talent bonus. Long-note points pass through without a bonus and without counting a
 * skill down.
 */
#include "game/rhythm/scoring/ComboSystem.h"

#include "engine/core/Lists.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/StatsSystem.h"

namespace qv::Tessaline {
namespace {

double WithBonus(double score, float percent) { return score * (1 + percent / 100.0); }

}  // namespace

void ComboSystem::Awake() {
  statsSystem = GetNode()->Get<StatsSystem>();
  songManager_ = GetNode()->Get<SongManager>();
  songManager_->onSongStartPlay.AddListener({this, &ComboSystem::ClearStats});
}

void ComboSystem::Start() {
  UpdateComboDisplay();
  talent = static_cast<float>(GameUlti::GetTalentScore());
  talentBot = static_cast<float>(GameUlti::GetTalentScoreBot());
  data = ConfigBonusMultiplier::Instance()->GetBonusMultiplierDataByPower(talent);
  dataBot = ConfigBonusMultiplier::Instance()->GetBonusMultiplierDataByPower(talentBot);
}

void ComboSystem::AddCombo(bool addCombo, TrackComboIndex index, double score) {
  // The two bonuses compound: 100 points with 20 percent from the skill and 10 from talent become
  // 120, then 132. The skill's share is read before the countdown, which may clear the skill, so
  // the last note covered still gets it.
  const double boosted = WithBonus(score, SkillBonusPercent(index));
  CountSkillsDown();
  statsSystem->AddCombo(addCombo, index, WithBonus(boosted, data.percentBonus));
  if (!std::exchange(isShowing, true)) onVisibilityChange.Invoke(true);
  UpdateComboDisplay();
}

float ComboSystem::SkillBonusPercent(TrackComboIndex grade) const {
  const std::optional<ComboBoostData>& boost = songManager_->comboBoostData;
  if (!boost || songManager_->match->noteCountSkillTeamA <= 0) return 0;
  // A grade the skill does not list has no valid position and earns no bonus.
  const int position = IndexOf(boost->lsTrackComboIndices, grade);
  return HasIndex(boost->lsPercentBonus, position) ? boost->lsPercentBonus[position] : 0;
}

void ComboSystem::CountSkillsDown() {
  MatchHost& match = *songManager_->match;
  for (float* notes : {&match.noteCountSkillTeamA, &match.noteCountSkillTeamB, &match.noteCountDelaySkillTeamA,
                       &match.noteCountDelaySkillTeamB}) {
    // The counts are floats, so a fraction still covers a whole note: 2.5 goes to 1.5, 0.5 and
    // -0.5, which is three notes. Team A's count is then set back to 0.
    if (*notes > 0) --*notes;
  }
  if (match.noteCountSkillTeamA > 0) return;
  match.noteCountSkillTeamA = 0;
  songManager_->comboLockerData.reset();
  songManager_->comboBoostData.reset();
  Notify(ObserverNameEvent::ACCURACY_SCORE, AccuracyScoreData{});
  songManager_->isChangeCoinNote = false;
}

void ComboSystem::AddComboBot(bool addCombo, TrackComboIndex index, double score) {
  statsSystem->AddComboBot(addCombo, index, WithBonus(score, dataBot.percentBonus));
}

void ComboSystem::AddScoreLongNote(TrackComboIndex index, double score) { statsSystem->AddScoreLongNote(index, score); }

void ComboSystem::AddScoreLongNoteBot(TrackComboIndex index, double score) {
  statsSystem->AddScoreLongNoteBot(index, score);
}

void ComboSystem::BreakCombo() {
  statsSystem->AddMissed(1);
  statsSystem->combo = 0;
  // Lets the next AddCombo announce the display as visible again.
  isShowing = false;
  onVisibilityChange.Invoke(false);
  UpdateComboDisplay();
  onComboBreak.Invoke();
}

void ComboSystem::ClearStats() {
  // StatsSystem clears the scores and counts itself, on the same event.
  statsSystem->combo = statsSystem->maxCombo = 0;
  UpdateComboDisplay();
}

void ComboSystem::UpdateComboDisplay() { onComboUpdate.Invoke(std::to_string(statsSystem->combo)); }

}  // namespace qv::Tessaline
