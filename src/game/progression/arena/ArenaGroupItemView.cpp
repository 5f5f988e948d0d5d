/*
 * Builds the node trees for an arena's row and for the rewards on it, and binds their nodes to the
 * fields that ArenaGroupItem and ArenaRewardItem fill in later. ArenaGroupCell is the outer holder
 * with a fixed height; inside it the arena's panel is the foot of a ladder and the rewards are its
 * stops. The panel and the reward tiles leave the same strip on the left for the road.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/cards/claimed/CardItemClaimed.h"
#include "game/cards/claimed/ClaimedCellViews.h"
#include "game/cards/claimed/SlotCardClaimedItem.h"
#include "game/progression/arena/ArenaGroupItem.h"
#include "game/progression/arena/ArenaRewardItem.h"
#include "game/progression/arena/TrophyRoad.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using metrics::kGap;
using metrics::kSmallGap;

constexpr float kArenaHeight = 1040;
constexpr int kCardColumns = 5;
// Two rows of cards; an arena that unlocks more than this shows the first ten.
constexpr int kCardCells = 2 * kCardColumns;
constexpr Insets kBesideRoad{kRoadWidth, 8, 0, 8};

NodeSpec ArenaPanel(ArenaGroupItem& item) {
  const NodeSpec title = Row({
      Icon({}, 150).Into(item.imgArena),
      Column({LeftAligned(Subtitle()).Into(item.txtArenaID), LeftAligned(Outlined(Heading())).Into(item.txtArenaName)})
          .Align(Alignment::Stretch)
          .Grow(),
      Amount("trophy", Figure().Into(item.txtTrophyUnlock), text_size::kHeading),
  });
  // Clipped, because ArenaGroupItem::OnInit moves the picture to the stage's own position, which
  // may take it past the frame.
  const NodeSpec stage = Group({Skin("backdrop_stage"), Picture().Width(600).At(anchor::kCenter).Into(item.imgStage)});
  const NodeSpec footer = Row({
      Column({Subtitle("Recommended talent"), Amount("icon_talent", Caption().Into(item.txtTalent))})
          .Align(Alignment::Start),
      Spacer(),
      IconTextButton(Hue::Cyan, "icon_songs", "Songs", ButtonSize::Small)
          .Named("Songs")
          .OnClick(item, &ArenaGroupItem::ShowInfoArenaClicked),
  });
  const auto card = [&](int) { return TeamCardCell(134).Into(item.lsSlotCardUnlocks); };
  return Panel({NodeSpec(title).Gap(kSmallGap).Height(120).FillWidth(),
                NodeSpec(stage).Clipped(kGap).FillWidth().Grow(),
                Grid(kCardColumns, Times(kCardCells, card)).Gap(kSmallGap), NodeSpec(footer).FillWidth()})
      .Gap(16)
      .Stretch(kBesideRoad);
}

NodeSpec ArenaGroupView(ArenaGroupItem& item, int rewardCount) {
  const NodeSpec arena = Group({ArenaPanel(item), Embed(TrophyRoadView).Into(item.road)});
  // One cell for each reward; ShowRewards finds them by index, so their order is the order of the
  // rewards.
  const auto reward = [&](int) { return Embed(ArenaRewardView).Into(item.lsArenaRewardItems); };
  return Ladder(NodeSpec(arena).Height(kArenaHeight).FillWidth(), Times(rewardCount, reward)).Stretch();
}

}  // namespace

NodeSpec ArenaRewardView(ArenaRewardItem& item) {
  // Both kinds of prize share this spot, and ArenaRewardItem::OnSetup switches on the one that
  // fits.
  const NodeSpec prize = Stack({Glow(210, palette::kPurple), ClaimedItemCell(112).Into(item.cardItemClaimed),
                                ClaimedCardCell(116).Into(item.slotCardClaimedItem)});
  const NodeSpec tile = ListRow({
      NodeSpec(prize).Width(170),
      Amount("trophy", Figure().Into(item.txtTrophyUnlock), text_size::kHeading),
      Spacer(),
      Icon("icon_check", 104).Named("Claimed").Into(item.goCheck),
      Pulsing(MainButton("Claim", ButtonSize::Small))
          .Named("Claim")
          .OnClick(item, &ArenaRewardItem::OnClaimedClicked)
          .Into(item.goClaim),
  });
  return Group({NodeSpec(tile).Padding(kGap, 0).Stretch(kBesideRoad), Embed(TrophyRoadView).Into(item.road)})
      .Height(kArenaRewardHeight)
      .FillWidth();
}

NodeSpec ArenaGroupCell(int rewardCount) {
  // Must match what the ladder stacks inside: with three rewards, 1040 + 3 * 200 = 1640.
  return Group({Embed(ArenaGroupView, rewardCount)})
      .Height(kArenaHeight + kArenaRewardHeight * static_cast<float>(rewardCount))
      .FillWidth();
}

}  // namespace qv
