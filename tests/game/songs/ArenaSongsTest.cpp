/*
 * Checks that a song preview asked for by a cell of the arena's song list does not start once that
 * cell's screen has been hidden. Two previews are played first, which leaves the first song cached
 * and the second playing, and the second must go on.
 */
#include <gtest/gtest.h>

#include "drive/Session.h"
#include "game/data/GameManager.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/songs/arena/ArenaSongItem.h"

namespace qv {
namespace {

TEST(ArenaSongs, ACellThatIsGoneStartsNoPreviewWhetherItsSongWasCachedOrNot) {
  drive::Session session;
  session.Run("set midgame\nuntil started");
  const auto previewed = [] { return GameManager::Instance()->gameUlti->playSongItem; };
  const auto askForPreview = [](int index) {
    Screens()->ShowUI(UIIndex::UIArenaSong, UIArenaSongParam{.idArena = "Arena 4"});
    const BaseUI& screen = *Screens()->FindUIVisible(UIIndex::UIArenaSong);
    screen.GetNode()->GetAllInChildren<ArenaSongItem>().at(index)->OnPlayMusicClicked();
  };
  const auto hubSong = previewed();
  askForPreview(0);
  // Each preview has to take over before the next is asked for, or `playing` could hold the wrong
  // song.
  ASSERT_TRUE(session.WaitUntil([&] { return previewed() != hubSong; }, 10));
  const auto firstSong = previewed();
  askForPreview(1);
  ASSERT_TRUE(session.WaitUntil([&] { return previewed() != firstSong; }, 10));
  const auto playing = previewed();

  // The first song is cached by now, and the third is not.
  for (const int index : {0, 2}) {
    askForPreview(index);
    Screens()->HideUI(UIIndex::UIArenaSong);
    // Gives the song time to load, so that a late start would show.
    session.Wait(3);
    EXPECT_EQ(previewed(), playing) << index;
  }
}

}  // namespace
}  // namespace qv
