/*
 * Plays a scripted session up to the lesson of the first pack and checks that no shade covers the
 * pack or the label of its button. The answer comes from the list of drawn graphics: whatever
 * follows a node there is taken to lie over it.
 */
#include <gtest/gtest.h>

#include "drive/Session.h"
#include "engine/scene/Node.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "game/cards/packs/UIOpenPackUpdate.h"
#include "game/framework/screens/ScreenManager.h"

namespace qv {
namespace {

/// Whether a shade is painted over the whole of the node after it, as a dim is.
bool IsShadedAfter(const std::vector<DrawnGraphic>& drawn, Node& node) {
  const Rect place = node.Rect().WorldRect();
  const auto own = std::ranges::find(drawn, &node, &DrawnGraphic::node);
  // A node that is not drawn counts as shaded, so the expectations below also prove that it is on
  // screen.
  if (own == drawn.end()) return true;
  return std::any_of(own + 1, drawn.end(), [&](const DrawnGraphic& over) {
    // Either alpha at zero makes the product zero, and such a graphic hides nothing.
    const bool isSeen = over.alpha * over.graphic->color.a > 0;
    // What is left after clipping must equal the node's whole rectangle, so a graphic over half of
    // it is no shade.
    return isSeen && over.node->Rect().WorldRect().Intersection(over.clip).Intersection(place) == place;
  });
}

TEST(FirstPackLesson, LeavesThePackAndItsButtonInLight) {
  drive::Session session;
  session.Run(
      "set save countPlayGame 4\n set save isTutorial false\n set save tutorialStepOnBoarding \"100-101-103\"\n"
      " set save isForceShowOpenPack true\n until started\n"
      " until text \"You won a pack! Open it to meet your new band-mates.\"\n wait 1");
  const std::vector<DrawnGraphic> drawn = ui::DrawnGraphics();
  const std::vector<VisibleElement> labels = ui::VisibleLabels();
  const auto button = std::ranges::find(labels, "TAP TO OPEN", &VisibleElement::text);
  ASSERT_NE(button, labels.end());
  EXPECT_FALSE(IsShadedAfter(drawn, *button->node));
  Node& pack = *Screens()->FindUIVisible<UIOpenPackUpdate>(UIIndex::UIOpenPackUpdate)->skeletonGraphic->GetNode();
  EXPECT_FALSE(IsShadedAfter(drawn, pack));
}

}  // namespace
}  // namespace qv
