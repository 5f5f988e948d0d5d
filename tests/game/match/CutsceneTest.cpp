/*
 * Plays the intro before a match and inspects the timeline built for it, then checks that the
 * stage is restored afterwards, both when the intro is skipped and when it runs out. The helpers
 * read the current match afresh on each call, so they need a session that has already entered one.
 */
#include <gtest/gtest.h>

#include <set>

#include "drive/Session.h"
#include "engine/core/Lists.h"
#include "engine/motion/Animator.h"
#include "game/match/conductor/GameController.h"
#include "game/match/cutscenes/GetPlayerToTimeline.h"

namespace qv {
namespace {

class CutsceneTest : public testing::Test {
 protected:
  static GameController& Match() { return *GameController::Instance(); }
  static GetPlayerToTimeline& Intro() {
    return *(Match().isPVP ? Match().timeLineCutSceneGO_StartGame_PvP : Match().timeLineCutSceneGO_StartGame_PvE)
                ->Get<GetPlayerToTimeline>();
  }
  // Gathers the clips of every track with this name, as several tracks may share it.
  static std::vector<TimelineClip> ClipsOn(std::string_view trackName) {
    std::vector<TimelineClip> clips;
    for (const TimelineTrack& track : Intro().timeline->tracks) {
      if (track.name == trackName) clips.insert(clips.end(), track.clips.begin(), track.clips.end());
    }
    return clips;
  }
  // Collects animation pointers in a set, so a dance used by several characters counts once.
  static int CountDifferentDances() {
    std::set<AnimationClipPtr> dances;
    for (const TimelineClip& clip : ClipsOn(GetPlayerToTimeline::kCharacterTrack)) dances.insert(clip.animation);
    return Count(dances);
  }
  // Walks down from the parent of the cutscene's node and counts nodes that are active along with
  // all their ancestors. The default is evaluated at each call, so it follows the current match.
  static int CountShown(std::string_view name, const Node& under = *Match().parentCutscene->Parent()) {
    int count = under.name == name && under.IsActiveInHierarchy();
    for (const Node* child : under.Children()) count += CountShown(name, *child);
    return count;
  }

  drive::Session session;
};

TEST_F(CutsceneTest, AnIntroFitsASmallBattleAndLeavesNothingBehindWhenSkipped) {
  session.Run("set midgame\nset save numberCardUnlock 3\nenter battle 1001\nuntil text \"Skip\"");
  // Three unlocked cards give three characters on each side, 6 in all.
  ASSERT_EQ(Count(Intro().listPlayerChild), 6);
  // The second entry already belongs to the other team, so the list does not begin with the whole
  // of team A.
  EXPECT_EQ(Intro().listPlayerChild[1]->Parent(), Match().lsTransCharactersTeamB[0].Get());
  EXPECT_EQ(CountDifferentDances(), 4);
  EXPECT_EQ(Count(ClipsOn(GetPlayerToTimeline::kMusicTrack)), 1);
  // During the intro the characters' usual "ellipse" nodes are hidden and cutscene shadows stand
  // in for them. Skipping has to swap them back.
  EXPECT_EQ(CountShown("ellipse"), 0);
  EXPECT_EQ(CountShown(GetPlayerToTimeline::kCutsceneShadow), 6);

  session.Run("tap \"Skip\"\nwait 0.3");
  EXPECT_EQ(CountShown("ellipse"), 6);
  EXPECT_EQ(CountShown(GetPlayerToTimeline::kCutsceneShadow), 0);
  EXPECT_EQ(CountDifferentDances(), 0);
  EXPECT_TRUE(ClipsOn(GetPlayerToTimeline::kMusicTrack).empty());
  EXPECT_FALSE(Match().stageClone);
}

TEST_F(CutsceneTest, DancesAreUsedAgainWhenTheyRunOutAndMusicObeysItsSwitch) {
  session.Run("set midgame\nset save MusicOn false\nenter solo 1001");
  // Must come before the intro is built, which happens on the way to "Skip". Four clips then have
  // to share two dances.
  Intro().listAnim.resize(2);
  session.Run("until text \"Skip\"");
  EXPECT_EQ(Count(ClipsOn(GetPlayerToTimeline::kCharacterTrack)), 4);
  EXPECT_EQ(CountDifferentDances(), 2);
  EXPECT_TRUE(ClipsOn(GetPlayerToTimeline::kMusicTrack).empty());

  // Nobody taps here: the intro runs to its own end and must restore the stage just the same.
  session.Run("until no text \"Skip\"\nwait 0.1");
  EXPECT_EQ(CountShown("ellipse"), 5);
}

}  // namespace
}  // namespace qv
