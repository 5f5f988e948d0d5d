/*
 * Checks how one match is graded and how a run of matches moves a player's level. Play feeds a
 * string of notes into a tracker and returns its result, while the second test hands ready-made
 * results to a profile, where the order of wins and losses matters.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "game/data/profile/PerformanceTracker.h"
#include "game/data/profile/PlayerProfile.h"

namespace qv {
namespace {

/// One letter for each note: Perfect, Great, Cool, Tap that missed, Miss.
PerformanceResult Play(std::string_view notes, int abandonedOf = 0) {
  PerformanceTracker tracker;
  // The letter's place in PGCTM is the enum value, so P gives 0 and M gives 4.
  for (const char note : notes)
    tracker.AddResult(nullptr, static_cast<NoteResult>(std::string_view("PGCTM").find(note)));
  tracker.SetTotalNotes(abandonedOf);
  if (abandonedOf > 0) tracker.SetAbandoned();
  return tracker.GetResult();
}

TEST(SkillProfileTest, ScoresAMatch) {
  const struct {
    const char* notes;
    int abandonedOf;
    float score;
    PlayerType type;
  } cases[] = {
      {"PPPPPPPPPP", 0, 100, PlayerType::Pro},      {"PPGGCMPPGT", 0, 60, PlayerType::Casual},
      {"PTTM", 0, 0, PlayerType::Casual},           {"PPCTM", 0, 30, PlayerType::Struggling},
      {"PPPPPP", 10, 100, PlayerType::Interrupted}, {"PPPPPPPP", 10, 100, PlayerType::Pro},
      {"", 10, 0, PlayerType::Interrupted},
  };
  // With 10 notes due, 6 played count as Interrupted and 8 as a full match, though both score 100:
  // unplayed notes do not lower the score.
  for (const auto& [notes, abandonedOf, score, type] : cases) {
    const PerformanceResult result = Play(notes, abandonedOf);
    EXPECT_NEAR(result.SkillScore, score, 1e-3) << notes;
    EXPECT_EQ(result.PlayerType, type) << notes;
  }
}

TEST(SkillProfileTest, LossesInARowLowerTheLevelUntilAMatchIsWonOrAbandoned) {
  PlayerProfile profile;
  EXPECT_EQ(profile.GetEffectiveLevel(), PlayerLevel::Newcomer);
  const PerformanceResult match{.SkillScore = 75, .Perfect = 10, .Great = 10};
  profile.AddMatchResult({.IsAbandoned = true}, false);
  // The run ends in two losses, which lower Skilled to Beginner; the win before them breaks off
  // the earlier loss.
  for (const bool isWin : {false, true, false, false}) profile.AddMatchResult(match, isWin);

  EXPECT_EQ(profile.GetPlayerLevel(), PlayerLevel::Skilled);
  EXPECT_EQ(profile.GetEffectiveLevel(), PlayerLevel::Beginner);
  EXPECT_EQ(profile.GetEffectiveLevel(1), PlayerLevel::Expert);
  EXPECT_EQ(profile.GetEffectiveLevel(-9), PlayerLevel::Newcomer);
  profile.AddMatchResult({.IsAbandoned = true}, false);
  EXPECT_EQ(profile.GetEffectiveLevel(), PlayerLevel::Skilled);
}

}  // namespace
}  // namespace qv
