/*
 * Runs the framework's widgets on a test canvas and checks them by letting time pass and reading
 * positions, flags and callbacks. The waits are chosen around each widget's own timing, so a
 * change of speed or delay there can call for new numbers here.
 */
#include "engine/assets/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/widgets/CoinsManager.h"
#include "game/framework/widgets/MarqueeTextAnimation.h"
#include "game/framework/widgets/MonoHelper.h"
#include "game/framework/widgets/ScrollSnapController.h"
#include "support/InterfaceFixture.h"

namespace qv {
namespace {

using WidgetsTest = InterfaceFixture;

TEST_F(WidgetsTest, EveryFlightCallsBackOnce) {
  CoinsManager& coins = *Show(Embed(CoinsView)).Get<CoinsManager>();
  Node* spot = &Show(Solid(kWhite).Size(10));
  std::string arrived;
  coins.SetTarget(spot, spot, "Gem", Unowned([&] { arrived += "gem "; }));
  Pass(0.5);
  EXPECT_EQ(arrived, "");
  // A new flight starts while the first is still in the air. The first one's callback is paid out
  // at once, so it is neither lost nor called again later.
  coins.SetTarget(spot, spot, "Trophy", Unowned([&] { arrived += "trophy"; }));
  EXPECT_EQ(arrived, "gem ");
  Pass(3);
  EXPECT_EQ(arrived, "gem trophy");
  EXPECT_EQ(CoinsManager::GetItemTypeFromString("coin_xmas"), FlyAnimItemIndex::Coin_Xmas);
}

TEST_F(WidgetsTest, AMarqueeRunsOnlyWhileItsTextIsTooLong) {
  auto& marquee =
      *Show(Marquee(Text("A title that is far too long for its strip")).Width(200)).Get<MarqueeTextAnimation>();
  Pass(25);
  ASSERT_TRUE(marquee.isScrolling);
  const Rect first = marquee.txtAnim->GetNode()->Rect().WorldRect();
  EXPECT_LT(first.min.x, marquee.GetNode()->Rect().WorldRect().min.x);
  // The second copy of the text follows the first at a distance of delta, measured from right edge
  // to left edge.
  EXPECT_NEAR(marquee.txtFollowAnim->GetNode()->Rect().WorldRect().min.x - first.max.x, marquee.delta, 0.1);

  marquee.txtContent->SetText("Short");
  marquee.Restart();
  Pass(1);
  EXPECT_TRUE(marquee.txtContent->IsActiveAndEnabled());
  // "Short" fits the strip of 200, so the still text takes over from the moving one.
  EXPECT_FALSE(marquee.txtAnim->IsActiveAndEnabled());
}

TEST_F(WidgetsTest, ACarouselTurnsByItselfExceptAfterADrag) {
  // Three pages of 600 in a window of 600 rest at offsets 0, 600 and 1200.
  const NodeSpec pages = Row(Times(3, [](int) { return Solid(kWhite).Size(600); }));
  auto& carousel =
      *Show(Scrolling(pages, kHorizontal).Size(600).With<ScrollSnapController>()).Get<ScrollSnapController>();
  Pass(0.5);
  carousel.ScrollToIndex(2, /*immediate=*/true);
  Pass(4);
  // The turn from the last page, at 1200, goes round to the first.
  EXPECT_EQ(carousel.scrollRect->Offset(), 0);

  Drag(Middle(carousel.GetNode()), {-400, 0});
  Pass(7);
  // A drag of 400 from offset 0 settles on the next page, and it is still there after 7 s. The
  // turning resumes within the next 2.5 s.
  EXPECT_EQ(carousel.scrollRect->Offset(), 600);
  Pass(2.5);
  EXPECT_EQ(carousel.scrollRect->Offset(), 1200);
}

TEST(MonoHelperTest, ACircleMaskKeepsAWidePictureWide) {
  Bitmap source(8, 4);
  std::ranges::fill(source.pixels, 255);
  const Bitmap masked = MonoHelper::TextureCircleMask(4, 8, 1, 6, 2, source);
  ASSERT_EQ(masked.width, 8);
  // With radius 1 around (6, 2), the pixel (7, 2) lies at distance 1 and is kept, while (7, 3)
  // lies about 1.41 away and turns transparent.
  EXPECT_EQ(masked.At(7, 2)[3], 255);
  EXPECT_EQ(masked.At(7, 3)[3], 0);
}

}  // namespace
}  // namespace qv
