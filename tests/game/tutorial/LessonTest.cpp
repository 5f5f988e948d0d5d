/*
 * Runs the rhythm lessons in scripted sessions and checks how they lead into a song: by two
 * thumbs, by a closed guide, or with a configured song that is no number. Song starts are counted
 * through the song manager's event, and reports are read back by channel and name.
 */
#include <gtest/gtest.h>

#include "drive/Session.h"
#include "engine/input/Input.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/conductor/GameController.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/tutorial/lessons/UIGuide.h"
#include "game/tutorial/lessons/UITutorialGameplay.h"
#include "support/Reported.h"

namespace qv {
namespace {

class LessonTest : public testing::Test {
 protected:
  // Counts from this call on, so it must follow the script that enters the match.
  void CountSongStarts() {
    GameController::Instance()->songManager->onSongStartPlay.AddListener(Unowned([this] { ++songStarts; }));
  }

  int songStarts = 0;
  // Declared after the counter, so the session ends first and its listener never outlives what it
  // counts into.
  drive::Session session;
};

TEST_F(LessonTest, BothThumbsStartTheChartEarlyAndOnlyOnce) {
  session.Run("set save countPlayGame 1\nenter solo 1001\nwait 2\ntap \"OK\"\nuntil text \"3\"\nwait 0.4");
  CountSongStarts();
  const auto& lesson = *Screens()->FindUIVisible<UITutorialGameplay>(UIIndex::UITutorialGameplay);
  for (const int thumb : {0, 1}) {
    // Checked before each press: the second time round it shows that one thumb alone starts
    // nothing.
    EXPECT_EQ(songStarts, 0);
    Input::Push({.type = InputEvent::Type::PointerDown,
                 .pointer = thumb,
                 .position = Vec2(lesson.lsRectHands[thumb]->Position())});
    session.Wait(0.6);
  }
  EXPECT_EQ(songStarts, 1);
  // Long enough for a countdown still running after the early start to show itself as a second
  // start.
  session.Wait(4);
  EXPECT_EQ(songStarts, 1);
}

TEST_F(LessonTest, ATutorialSongThatIsNoNumberIsNotTracked) {
  session.Run("set remote config_tutorial_song \"soon\"\nuntil text \"GET READY\"");
  ASSERT_EQ(RemoteConfigManager::configTutorialSong, "soon");
  EXPECT_EQ(Reported("analytics", "pve_play").size(), 1u);
  EXPECT_TRUE(Reported("tracking", "game_start").empty());
}

TEST_F(LessonTest, ALaterGuideLeadsIntoOneCountdownHoweverOftenItIsClosed) {
  session.Run(R"(set midgame
                 set save arenaID "Arena 1"
                 set save countPlayGame 3
                 set save indexGuide 0
                 enter battle 1001
                 expect text "COMBO PERFECT"
                 wait 2)");
  CountSongStarts();
  // The guide must still be found 0.2 seconds after its first close, so the second press falls on
  // a screen that is closing.
  for (int press = 0; press < 2; ++press) {
    Screens()->FindUIVisible<UIGuide>(UIIndex::UIGuide)->OnCloseClick();
    session.Wait(0.2);
  }
  session.Run("expect no screen UIGuide\nexpect no screen UITutorialGameplay\nuntil text \"GO!\" 3.5");
  EXPECT_EQ(songStarts, 1);
}

}  // namespace
}  // namespace qv
