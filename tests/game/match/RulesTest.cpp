/*
 * Checks the arithmetic of a match without running one: streak levels, score per note, endings,
 * score text and the bots that stand in for an opponent. Each test feeds plain values to a rule
 * and compares the answer with a figure worked out by hand. The simulator tests use chances of 0
 * or 1, or skill alone, so that their results do not hang on luck.
 */
#include <gtest/gtest.h>

#include "game/data/remote/RemoteRecords.h"
#include "game/data/tables/ConfigStreak.h"
#include "game/match/bot/BotController.h"
#include "game/match/conductor/Outcome.h"
#include "game/match/hud/MedalBar.h"
#include "game/match/streaks/Streak.h"

namespace qv {
namespace {

// Levels fill after 10, 20, 30 and 40 hits, and each is a quarter of the progress: 9 hits give 9 /
// 10 / 4 = 0.225. The last level has no successor, so its count stops at 41 while the total runs
// on to 150, which gives (3 + 41 / 40) / 4 = 1.00625. A loss at 99 drops to the start of level 2,
// total 10 + 20 = 30; at 100 the last level is full, so only its hits are lost.
TEST(Streak, RisesLevelByLevelAndLosesOneUnlessFull) {
  constexpr int kLevels[] = {10, 20, 30, 40};
  const struct {
    int hits;
    bool thenLoses;
    int level, within, total;
    float progress;
  } cases[] = {
      {9, false, 0, 9, 9, 0.225f},        {10, false, 1, 0, 10, 0.25f}, {60, false, 3, 0, 60, 0.75f},
      {150, false, 3, 41, 150, 1.00625f}, {9, true, 0, 0, 0, 0},        {99, true, 2, 0, 30, 0.5f},
      {100, true, 3, 0, 60, 0.75f},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.hits << " " << row.thenLoses);
    Streak streak;
    for (int hit = 0; hit < row.hits; ++hit) streak.Add(kLevels);
    if (row.thenLoses) streak.Lose(kLevels);
    EXPECT_EQ(streak.curLevelStreak, row.level);
    EXPECT_EQ(streak.curStreak, row.within);
    EXPECT_EQ(streak.totalStreak, row.total);
    EXPECT_FLOAT_EQ(streak.Progress(kLevels), row.progress);
  }
}

TEST(Streak, SharesTheTopScoreOutOverTheNotes) {
  // An even split would be 20000 / 500 = 40 a note. The expected 5.48 means about 3650 shares, or
  // 7.3 a note on average.
  EXPECT_NEAR(ScorePerNote({.maxScore = 20000, .lsPerfectCountPerStreak = {10, 20, 30, 40}}, 500), 5.48, 0.005);
}

TEST(Ending, FitsTheOutcome) {
  EXPECT_EQ(BattleEnding(2, 1, 3, false), Ending::Win);
  EXPECT_EQ(BattleEnding(2, 1, 4, false), Ending::TopWin);
  // The last argument turns even a higher score with four medals into a loss. Equal scores give no
  // ending, whatever the medals.
  EXPECT_EQ(BattleEnding(2, 1, 4, true), Ending::Lose);
  EXPECT_EQ(BattleEnding(1, 2, 4, false), Ending::Lose);
  EXPECT_EQ(BattleEnding(2, 2, 4, false), Ending::None);
  constexpr Ending kByMedals[] = {Ending::Lose, Ending::Lose, Ending::Win, Ending::Win, Ending::TopWin};
  for (int medals = 0; medals <= 4; ++medals) EXPECT_EQ(SoloEnding(medals), kByMedals[medals]) << medals;
}

TEST(MedalBar, WritesOnePointOnly) {
  EXPECT_EQ(PointedScore("999"), "999");
  EXPECT_EQ(PointedScore("1000"), "1.000");
  EXPECT_EQ(PointedScore("1234567"), "1234.567");
}

// A roll must be below the chance of some row whose trophy range, ends included, holds the player.
// The factor then comes from the last such row, even if another let the bot in: at 92 trophies a
// roll of 10 passes the first row, yet 0.5 comes from the third, whose own chance is 0.
TEST(SimpleBot, IsPickedByAnyRowAndPacedByTheLast) {
  const SimpleBotData rows[] = {{"0-100", 30, 0.9f}, {"50-200", 60, 0.7f}, {"90-95", 0, 0.5f}};
  const struct {
    int trophies, roll;
    std::optional<float> factor;
  } cases[] = {{80, 45, 0.7f}, {80, 60, {}}, {0, 29, 0.9f}, {49, 30, {}}, {200, 0, 0.7f}, {201, 0, {}}, {92, 10, 0.5f}};
  for (const auto& row : cases) EXPECT_EQ(RollSimpleBot(rows, row.trophies, row.roll), row.factor) << row.trophies;
}

BotDistributionData FlawlessOnlyWhenSkilled() {
  BotDistributionData data;
  data.Anchors = {{0.9f, {1, 0, 0, 0, 0}}, {0.1f, {0, 0, 1, 0, 0}}};
  return data;
}

// Between anchors the chance is linear: skill 0.3 gives (0.3 - 0.1) / (0.9 - 0.1) = 0.25. Beyond
// them the nearest anchor holds.
TEST(BotSimulator, BlendsTheAnchorsAroundItsSkill) {
  const BotDistributionData data = FlawlessOnlyWhenSkilled();
  for (const auto& [skill, perfect] : {std::pair(0.f, 0.f), {0.3f, 0.25f}, {0.9f, 1.f}, {1.f, 1.f}}) {
    EXPECT_NEAR(data.Evaluate(skill).PerfectChance, perfect, 1e-6) << skill;
  }
}

TEST(BotSimulator, BuildsAStreakAndEasesOffWhenFarAhead) {
  BotDistributionData data = FlawlessOnlyWhenSkilled();
  // Above the 0.9 anchor, so every note is Perfect until something pulls the skill down.
  data.BaseSkillLevel = 0.95f;
  data.EnableAdaptive = false;
  data.RubberBandStrength = 1;
  BotSimulator bot(data, 0);
  // The bot keeps its state between calls, so the notes add up: 10, 15, 16, 20 and 21.
  const auto answer = [&](int notes, float playersScore) {
    for (int note = 0; note < notes; ++note) bot.OnUserNote(NoteResult::Perfect, playersScore);
    return bot.GetSnapshot();
  };
  EXPECT_NEAR(answer(10, 1000).Score, 66.7, 0.05);
  EXPECT_EQ(answer(5, 1000).Score, 100);

  // The player's score falls from 1000 to 0, which puts the bot's 100 far ahead. Its next note is
  // a Cool, which leaves the combo unbroken at 16.
  const BotSnapshot eased = answer(1, 0);
  EXPECT_EQ(eased.Cool, 1);
  EXPECT_EQ(eased.StreakLevel, 2);
  EXPECT_EQ(eased.CurrentCombo, 16);
  EXPECT_EQ(answer(4, 1000).StreakLevel, 2);
  EXPECT_EQ(answer(1, 1000).StreakLevel, 3);
}

TEST(BotSimulator, FollowsThePlayersAccuracy) {
  const auto skillAfter = [](NoteResult always) {
    BotDistributionData data = BotDistributionData::ForLevel(PlayerLevel::Skilled);
    // The player's score stays at 0, so either of these would also move the skill and hide the
    // effect of accuracy.
    data.EnableRubberBand = data.EnableComeback = false;
    BotSimulator bot(data, 100);
    for (int note = 0; note < 100; ++note) bot.OnUserNote(always, 0);
    return bot.NormalizedSkill();
  };
  EXPECT_NEAR(skillAfter(NoteResult::Great), 0.7, 0.01);
  EXPECT_NEAR(skillAfter(NoteResult::Cool), 0.4, 0.01);
}

}  // namespace
}  // namespace qv
