#include "feel/Plan.h"

#include <gtest/gtest.h>

namespace qv::feel {
namespace {

TEST(PlanTest, AWrittenSwipeThatTheRehearsalTappedIsPressedWithItsDirectionToo) {
  // The rehearsal met the swipe at 2 as a coin, and swiped the one at 3.
  std::vector<KeyStep> keys{{1, Key::Z, true, 0, 1},     {1.05, Key::Z, false, 0, 1},    {2, Key::C, true, 2, 2},
                            {2.05, Key::C, false, 2, 2}, {3, Key::X, true, 1, 3},        {3, Key::Left, true, -1, 3},
                            {3.05, Key::X, false, 1, 3}, {3.05, Key::Left, false, -1, 3}};
  const std::vector<KeyStep> rehearsed = keys;
  AddDirectionKeys({{2, 2, Key::Up}, {1, 3, Key::Left}, {1, 1, Key::Down}}, keys);

  ASSERT_EQ(keys.size(), rehearsed.size() + 2);
  EXPECT_TRUE(std::equal(rehearsed.begin(), rehearsed.end(), keys.begin(), [](const KeyStep& a, const KeyStep& b) {
    return a.key == b.key && a.songSeconds == b.songSeconds && a.isDown == b.isDown;
  }));
  for (const bool isDown : {true, false}) {
    const KeyStep& added = keys[rehearsed.size() + (isDown ? 0 : 1)];
    EXPECT_EQ(added.key, Key::Up);
    EXPECT_EQ(added.isDown, isDown);
    EXPECT_DOUBLE_EQ(added.songSeconds, isDown ? 2 : 2.05);
    // No lane of its own, so it counts as no press.
    EXPECT_EQ(added.lane, -1);
    EXPECT_EQ(added.noteTime, 2);
  }
}

}  // namespace
}  // namespace qv::feel
