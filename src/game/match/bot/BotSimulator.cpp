/*
 * Plays the bot's side of a battle, one answer for each note of the player's. OnUserNote drives it
 * in a fixed order: update the player's running accuracy, move the skill, roll a result, update
 * the streak, then apply the result to the counts and the score. All of it builds on the state
 * left by earlier notes, so a new song needs a new simulator.
 */
#include "game/match/bot/BotSimulator.h"

#include <algorithm>
#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace qv {
namespace {

// What each result adds to the score, or for the misses takes from it.
constexpr float W_PERFECT = 1.0f;
constexpr float W_GREAT = 0.7f;
constexpr float W_COOL = 0.4f;
constexpr float W_TAPMISS = 0.5f;
constexpr float W_MISS = 1.0f;
// A combo unbroken from the first note adds 20 points before the clamp, so a few Greats among the
// Perfects can still reach the top score.
constexpr float kComboWeight = 0.2f;
constexpr float kTopScore = 100;
/// Of a player's misses, the share that are mistimed taps.
constexpr float kTapMissShare = 0.6f;

// Here both kinds of miss are worth 0, so accuracy stays within 0..1. Only the score in Apply
// takes points off for them.
float AccuracyOf(NoteResult result) {
  switch (result) {
    case NoteResult::Perfect:
      return W_PERFECT;
    case NoteResult::Great:
      return W_GREAT;
    case NoteResult::Cool:
      return W_COOL;
    default:
      return 0;
  }
}

// The lanes know a single kind of miss, so TapMiss and Miss become one grade.
TrackComboIndex GradeOf(NoteResult result) {
  switch (result) {
    case NoteResult::Perfect:
      return TrackComboIndex::Perfect;
    case NoteResult::Great:
      return TrackComboIndex::Great;
    case NoteResult::Cool:
      return TrackComboIndex::Cool;
    default:
      return TrackComboIndex::Miss;
  }
}

}  // namespace

BotSimulator::BotSimulator(BotDistributionData data, int totalNotes) : _data(std::move(data)), _totalNotes(totalNotes) {
  // The starting skill is taken as it is; the limits first apply in AdjustSkill.
  state_.SkillLevel = _data.BaseSkillLevel;
}

BotNoteResult BotSimulator::OnUserNote(NoteResult userResult, float userCurrentScore) {
  if (_data.EnableAdaptive) {
    // A running mean that needs no history. Perfect then Cool gives 1, then 1 + (0.4 - 1) / 2 =
    // 0.7. The count rises inside the divisor, so the first note divides by 1.
    _userRunningAccuracy += (AccuracyOf(userResult) - _userRunningAccuracy) / static_cast<float>(++_userPlayedNotes);
  }
  // Runs before this note is applied, so the bot's side of the comparison is its score up to the
  // note before.
  AdjustSkill(userCurrentScore);
  const NoteResult result = Roll();
  Log::Info("[BotSimulator] botResult sau roll: {0}", EnumName(result));
  UpdateStreak(result);
  Log::Info("[BotSimulator] botResult sau UpdateStreak: {0}", EnumName(result));
  Apply(result);
  const TrackComboIndex grade = GradeOf(result);
  Log::Info("[BotSimulator] comboIndex: {0}", EnumName(grade));
  return {
      grade, result, state_.SkillLevel, state_.Score, state_.CurrentCombo, state_.StreakLevel, state_.StreakMultiplier};
}

// Uses fixed curves of the skill, not the anchors that Roll draws from. The curves need not sum to
// 1, hence the division. At skill 0.5 they give 0.125, 0.375, 0.25 and 0.2 for the misses, so
// 0.4875 / 0.95, about 0.51. Skill 0 gives 0 and skill 1 gives 1.
float BotSimulator::NormalizedSkill() const {
  const float skill = state_.SkillLevel;
  const float lack = 1 - skill;
  const float perfect = skill * skill * skill;
  const float great = 3 * skill * skill * lack;
  const float cool = 2 * skill * lack * lack;
  const float misses = kTapMissShare * lack * lack + (1 - kTapMissShare) * lack * lack * lack;
  return (W_PERFECT * perfect + W_GREAT * great + W_COOL * cool) / (perfect + great + cool + misses);
}

void BotSimulator::AdjustSkill(float userCurrentScore) {
  // Without a total, progress stays at 0 and the late easing does not start at the default
  // settings.
  const float progress = _totalNotes > 0 ? static_cast<float>(state_.PlayedNotes) / static_cast<float>(_totalNotes) : 0;
  const float lead = state_.Score - userCurrentScore;
  float delta = 0;
  // Notes are counted only while EnableAdaptive is on, so this test also switches the pull off. A
  // player at 0.9 against an expected 0.5 adds 0.4 * 0.3 = 0.12 at the default strength.
  if (_userPlayedNotes > 0) delta = (_userRunningAccuracy - NormalizedSkill()) * _data.AdaptiveStrength;
  if (_data.EnableRubberBand && lead > _data.RubberBandThreshold) delta -= _data.RubberBandStrength;
  if (_data.EnableRubberBand && lead < -_data.RubberBandThreshold) delta += _data.RubberBandStrength;
  // Comes on top of the rubber band: with the defaults, a lead of 20 late in the song takes off
  // 0.08 + 0.15 = 0.23 for each note.
  if (_data.EnableComeback && progress >= _data.ComebackStartPercent && lead > 0) delta -= _data.ComebackStrength;

  const float before = state_.SkillLevel;
  // The change carries over to the next note. The minimum must not exceed the maximum, as
  // std::clamp requires.
  state_.SkillLevel = std::clamp(before + delta, _data.MinSkillLevel, _data.MaxSkillLevel);
  Log::Info("Skill: {:.3f} → {:.3f} | delta: {:.3f} | scoreDiff: {:.1f}", before, state_.SkillLevel, delta, lead);
}

NoteResult BotSimulator::Roll() const {
  const NoteDistribution odds = _data.Evaluate(state_.SkillLevel).Normalized();
  Log::Info("skill:{:.3f} P:{:.3f} G:{:.3f} C:{:.3f} TM:{:.3f} M:{:.3f}", state_.SkillLevel, odds.PerfectChance,
            odds.GreatChance, odds.CoolChance, odds.TapMissChance, odds.MissChance);
  const float roll = Random::Shared().Value();
  // Walks up the summed chances. With the default odds the limits are 0.5, 0.75, 0.85 and 0.95, so
  // a roll of 0.8 is a Cool. Miss takes whatever is left, including any rounding error.
  float limit = odds.PerfectChance;
  if (roll < limit) return NoteResult::Perfect;
  limit += odds.GreatChance;
  if (roll < limit) return NoteResult::Great;
  limit += odds.CoolChance;
  if (roll < limit) return NoteResult::Cool;
  return roll < limit + odds.TapMissChance ? NoteResult::TapMiss : NoteResult::Miss;
}

void BotSimulator::UpdateStreak(NoteResult result) {
  int& level = state_.StreakLevel;
  if (result == NoteResult::Perfect || result == NoteResult::Great) {
    // Counts the thresholds already reached: a streak of 4 is level 0, 5 is level 1, 10 is level
    // 2, and 15 or more is level 3.
    level = static_cast<int>(std::ranges::upper_bound(StreakThresholds, ++_streakCount) - StreakThresholds.begin());
  } else {
    level = std::max(level - 1, 0);
    // A slip costs one level, not the whole streak. From level 3 the count falls back to 10, so
    // five good notes regain it. A Cool counts as a slip here, though it keeps the combo.
    _streakCount = level > 0 ? StreakThresholds[level - 1] : 0;
  }
  // The level can equal the number of thresholds, so the multipliers need one entry more than
  // those.
  state_.StreakMultiplier = StreakMultipliers[level];
}

void BotSimulator::Apply(NoteResult result) {
  // The result's enum value is the index, so this order must follow that of NoteResult.
  const std::array counts{&state_.Perfect, &state_.Great, &state_.Cool, &state_.TapMiss, &state_.Miss};
  ++*counts[static_cast<int>(result)];
  state_.CurrentCombo = GradeOf(result) == TrackComboIndex::Miss ? 0 : state_.CurrentCombo + 1;
  state_.MaxCombo = std::max(state_.MaxCombo, state_.CurrentCombo);

  // The capture counts the note once, when the lambda is made and not at each call, so `played` is
  // at least 1.
  const auto share = [played = static_cast<float>(++state_.PlayedNotes)](int count) {
    return static_cast<float>(count) / played;
  };
  const float gained = W_PERFECT * share(state_.Perfect) + W_GREAT * share(state_.Great) + W_COOL * share(state_.Cool);
  const float lost = W_TAPMISS * share(state_.TapMiss) + W_MISS * share(state_.Miss);
  // Two Perfects, a Great and a TapMiss with a best combo of 3 give 0.675 - 0.125 + 0.15 = 0.7, so
  // 70. Many misses would go below zero without the clamp.
  state_.RawScore = std::clamp(kTopScore * (gained - lost + kComboWeight * share(state_.MaxCombo)), 0.f, kTopScore);
  // Dividing by the top multiplier keeps the score within 100: a raw 90 counts as 30 at level 0
  // and 90 at level 3. UpdateStreak must have run, since the multiplier starts at 0.
  state_.Score = state_.RawScore * state_.StreakMultiplier / StreakMultipliers.back();
}

}  // namespace qv
