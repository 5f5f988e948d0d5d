/*
 * Drives the game to two screens that show prizes and checks that the sparkles there can't drift
 * over an amount. The emitter's whole reach is mapped to the canvas and compared with each numeric
 * label under the same holder node, so the result doesn't depend on where particles happen to be
 * in one frame.
 */
#include <fmt/format.h>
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
  // The box starts as a single corner taken twice and grows over the other three, so it holds the
  // whole reach even if the matrix turns or flips it. Starting from an empty box at zero would
  // wrongly take in the origin.
  Rect reach{Vec2(toCanvas * Vec4(local.min, 0, 1)), Vec2(toCanvas * Vec4(local.min, 0, 1))};
  for (const Vec2& corner : {local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
    const Vec2 point(toCanvas * Vec4(corner, 0, 1));
    reach = {glm::min(reach.min, point), glm::max(reach.max, point)};
  }
  return reach;
}

// A twinkle beside an amount reads as a sign of it, as "-100".
TEST(PrizeSparklesTest, TwinkleClearOfThePrizesAmounts) {
  const struct {
    const char* name;
    const char* steps;
    /// The node of the sparkles and the amounts.
    const char* holder;
    int amounts;
  } cases[] = {
      {"the last day of the daily reward",
       "set save isShowDailyReward true\n until started\n until screen UIDailyReward", "Day 7", 3},
      {"the online bonus's premium gift",
       "set save countdownOnlineBonus 0\n set save curIndexOnlineBonus 5\n until started\n until screen UIMainMenu\n"
       " wait 0.5\n tap node \"OnlineBonus\"",
       "PremiumGift", 3},
  };
  for (const auto& [name, steps, holder, amounts] : cases) {
    SCOPED_TRACE(name);
    drive::Session session;
    session.Run(fmt::format("set midgame\n {}\n wait 1", steps));
    const Node* prizes = Screens()->GetNode()->FindDescendant(holder);
    ASSERT_NE(prizes, nullptr);
    const UIParticles* sparkles = prizes->GetInChildren<UIParticles>();
    ASSERT_NE(sparkles, nullptr);
    ASSERT_TRUE(sparkles->IsPlaying());
    const Rect reach = ReachOnCanvas(*sparkles);
    int found = 0;
    for (const VisibleElement& label : ui::VisibleLabels()) {
      // Only labels made up of digits count as amounts, so a caption with letters may lie within
      // the reach.
      if (!label.node->IsInside(prizes) || label.text.find_first_not_of("0123456789") != std::string::npos) continue;
      ++found;
      EXPECT_FALSE(reach.Overlaps(label.rect)) << label.text;
    }
    // Without this count, a screen that showed no amounts would pass, as the loop would have
    // nothing to compare.
    EXPECT_EQ(found, amounts);
  }
}

}  // namespace
}  // namespace qv
