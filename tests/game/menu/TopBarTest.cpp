#include <gtest/gtest.h>

#include "drive/Session.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/menu/bar/BarControl.h"
#include "game/theme/Metrics.h"

namespace qv {
namespace {

TEST(TopBar, ALongNameShrinksAndEndsInAnEllipsisBeforeTheCoins) {
  drive::Session session;
  session.Run("set midgame\nset save name \"WWWWWWWWWWWWWWWWWWWW\"\nuntil started\nuntil screen UIMainMenu\nwait 0.5");
  const BarControl& bar = *BarControl::Find();
  const Label& name = *bar.txtName;
  const Rect tag = name.GetNode()->Parent()->Rect().WorldRect();
  const Rect coins = bar.GetNode()->FindDescendant("Coins")->Rect().WorldRect();
  EXPECT_LE(tag.max.x, coins.min.x);
  // Cut short, and not run on past its tag.
  EXPECT_FALSE(name.Lines().Fits());
  EXPECT_LE(name.GetNode()->Rect().WorldRect().max.x, tag.max.x);
  EXPECT_GE(name.Lines().FontSize(), text_size::kSmallest);
}

}  // namespace
}  // namespace qv
