/*
 * Builds two layouts of a team panel: a compact one for battles and a larger one for a solo
 * result. Both use Standing for the portrait, name, score and medal, and Cards for the deck, and
 * bind the nodes that ResultTeamItem fills later.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/data/save/SaveGroups.h"
#include "game/match/results/ResultTeamItem.h"
#include "game/match/results/ResultViews.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

NodeSpec Cards(ResultTeamItem& team, float width, float gap) {
  // The cells go into lsCardsTeam, which OnSetup reads by deck slot, so there must be one for each
  // slot, in order.
  return Row(Times(kDeckSlots, [&](int) { return TeamCardCell(width).Into(team.lsCardsTeam); })).Gap(gap);
}

NodeSpec Standing(ResultTeamItem& team, Hue hue, float height, float scoreSize) {
  const NodeSpec figures = Column({Caption({}, text_size::kBody).Tint(HueColor(hue)).FillWidth().Into(team.txtNameTeam),
                                   Shout({}, Hue::Gold, scoreSize).Named("Score").FillWidth().Into(team.txtScoreTeam)});
  // The portrait is a little smaller than the medal beside it: a height of 140 gives 123.2.
  return Row({Portrait(Picture().Into(team.imgAvatar), height * 0.88f, HueColor(hue)), LeftAligned(figures).Grow(),
              RankMedal(Picture().Into(team.imgMedal), height)})
      .Gap(metrics::kGap)
      .FillWidth();
}

}  // namespace

NodeSpec BattleTeamView(ResultTeamItem& team, Hue hue) {
  // Cards and counts share one row here, where the solo panel gives each its own.
  const NodeSpec details =
      Row({Cards(team, 96, 8), Spacer(), CountTable(team.lsComboTextsTeam).Into(team.goCombos)}).FillWidth();
  return Panel({Standing(team, hue, 140, 72), details, Skin("outline").Tint(HueColor(hue))})
      .Gap(metrics::kSmallGap)
      .Padding(28, metrics::kGap);
}

NodeSpec SoloTeamView(ResultTeamItem& team) {
  return Panel({Standing(team, Hue::Cyan, 190, 100), CountTiles(team.lsComboTextsTeam).Into(team.goCombos),
                Cards(team, 130, metrics::kGap)})
      .Gap(20);
}

}  // namespace qv
