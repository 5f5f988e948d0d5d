/*
 * Plays the game up to the avatar picker, taps a face whose card is not owned, and inspects what
 * is drawn. The list of drawn graphics is taken once, after the last wait, and both checks read
 * it: first for anything lying over the padlock, then for a tick inside the face.
 */
#include <gtest/gtest.h>

#include <string>

#include "drive/Session.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "game/cards/rules/CardFacts.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/profile/AvatarItem.h"

namespace qv {
namespace {

// The node counts as being within itself, and a null node is within nothing.
bool IsWithin(const Node* node, const Node& ancestor) {
  for (; node; node = node->Parent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

TEST(AvatarPicker, ALockedFaceThatIsLookedAtKeepsItsPadlockAndShowsNoTick) {
  drive::Session session;
  session.Run(
      "set midgame\n until started\n until screen UIMainMenu\n wait 0.5\n tap node \"TopBar/Profile\"\n"
      " tap node \"ChangeAvatar\"\n wait 0.4\n tap node \"Ovy_23_C1\"\n wait 0.5");
  // The face is locked only while its card is missing from the midgame save; if that save came to
  // hold it, the rest would check nothing.
  ASSERT_EQ(OwnedCard("Ovy_23_C1"), nullptr);
  Node& face = *Screens()->FindUIVisible(UIIndex::UIAvatar)->GetNode()->FindDescendant("Ovy_23_C1");
  Node& padlock = *face.Get<AvatarItem>()->goLock;
  const std::vector<DrawnGraphic> drawn = ui::DrawnGraphics();
  const auto lock = std::ranges::find_if(drawn, [&](const DrawnGraphic& g) { return IsWithin(g.node, padlock); });
  ASSERT_NE(lock, drawn.end());
  // Later graphics are drawn over earlier ones, so only those after the padlock's first can cover
  // it. Its own further parts are passed over.
  for (auto over = lock + 1; over != drawn.end(); ++over) {
    if (IsWithin(over->node, padlock)) continue;
    // Only the part left by the clip can be seen, so a graphic cut off before it reaches the
    // padlock does not count.
    const Rect where = over->node->Rect().WorldRect().Intersection(over->clip);
    EXPECT_FALSE(where.Overlaps(padlock.Rect().WorldRect())) << over->node->Path() << " lies over the padlock";
  }
  for (const DrawnGraphic& graphic : drawn) {
    const auto* image = dynamic_cast<const Image*>(graphic.graphic);
    if (!IsWithin(graphic.node, face) || !image || !image->GetSprite()) continue;
    EXPECT_NE(image->GetSprite()->name, "icon_check") << graphic.node->Path();
  }
}

}  // namespace
}  // namespace qv
