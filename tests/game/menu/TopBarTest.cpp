#include <gtest/gtest.h>

#include <string>

#include "drive/Legibility.h"
#include "drive/Session.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/menu/bar/BarControl.h"
#include "game/theme/Metrics.h"

namespace qv {
namespace {

struct NameCase {
  std::string name;
  bool isWhole;
};

// The name's tag hangs under the currencies: a name of some length is read whole there, and a longer one ends in "…"
// within its room, never over the pills, and reads as it is meant to.
TEST(TopBar, ANameFitsItsTagAndItsTagLiesClearOfTheCurrencies) {
  for (const NameCase& row : {NameCase{"Alexandra Moonlight", true}, NameCase{std::string(24, 'W'), false}}) {
    SCOPED_TRACE(row.name);
    drive::Session session;
    session.Run("set midgame\nset save name \"" + row.name + "\"\nuntil started\nuntil screen UIMainMenu\nwait 0.5");
    const BarControl& bar = *BarControl::Find();
    const Label& name = *bar.txtName;
    const Rect tag = name.GetNode()->Parent()->Rect().WorldRect();
    for (const char* currency : {"Coins", "Gems", "Tickets"}) {
      EXPECT_FALSE(tag.Overlaps(bar.GetNode()->FindDescendant(currency)->Rect().WorldRect())) << currency;
    }
    EXPECT_EQ(name.Lines().Fits(), row.isWhole);
    EXPECT_LE(name.GetNode()->Rect().WorldRect().max.x, tag.max.x);
    EXPECT_GE(name.Lines().FontSize(), text_size::kSmallest);
    for (const drive::Illegible& text : drive::FindIllegibleTexts()) ADD_FAILURE() << text.text << " " << text.fault;
  }
}

}  // namespace
}  // namespace qv
