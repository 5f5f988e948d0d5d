/*
 * Opens the daily reward screen and checks that the sparkles of the last day cannot reach its
 * amounts. The emitter's whole reach is compared, not the particles of one frame, so the result
 * does not depend on the moment at which the screen is looked at.
 */
#include <gtest/gtest.h>

#include "drive/Session.h"
#include "engine/scene/Node.h"
#include "engine/ui/Interface.h"
#include "engine/ui/UIParticles.h"
#include "game/framework/screens/ScreenManager.h"

namespace qv {
namespace {

/// Where the effect's particles may be seen, on the canvas.
Rect ReachOnCanvas(const UIParticles& particles) {
  const Rect local = particles.emitter.Reach().bounds;
  const Mat4& toCanvas = particles.GetNode()->WorldMatrix();
  // Starts from a real corner, since an empty rectangle at zero would stretch the result to the
  // origin. The other three corners follow because a turned node can put the extremes at any of
  // them.
  Rect reach{Vec2(toCanvas * Vec4(local.min, 0, 1)), Vec2(toCanvas * Vec4(local.min, 0, 1))};
  for (const Vec2& corner : {local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
    const Vec2 point(toCanvas * Vec4(corner, 0, 1));
    reach = {glm::min(reach.min, point), glm::max(reach.max, point)};
  }
  return reach;
}

// A twinkle beside an amount reads as a sign of it, as "-100".
TEST(DailyRewardLookTest, TheLastDaysSparklesTwinkleClearOfItsAmounts) {
  drive::Session session;
  session.Run("set midgame\n set save isShowDailyReward true\n until started\n until screen UIDailyReward\n wait 0.5");
  const Node* lastDay = Screens()->GetNode()->FindDescendant("Day 7");
  ASSERT_NE(lastDay, nullptr);
  const UIParticles* sparkles = lastDay->GetInChildren<UIParticles>();
  ASSERT_NE(sparkles, nullptr);
  const Rect reach = ReachOnCanvas(*sparkles);
  int amounts = 0;
  for (const VisibleElement& label : ui::VisibleLabels()) {
    // Amounts are the labels inside the day that hold digits alone, which leaves out its title.
    if (!label.node->IsInside(lastDay) || label.text.find_first_not_of("0123456789") != std::string::npos) continue;
    ++amounts;
    EXPECT_FALSE(reach.Overlaps(label.rect)) << label.text;
  }
  // Without this the loop would pass even if it had found no amounts.
  EXPECT_EQ(amounts, 3);
}

}  // namespace
}  // namespace qv
