/*
 * Builds the rows of the achievement list and the toast that announces an achievement. A row is
 * made once, as the template that the recycling list draws its cells from, so it holds no data of
 * its own: SlotAchievementGameItem gets the images, labels and goal controls and fills them for
 * the entry on show. The toast is a separate view for UINotifyAchievement.
 */
#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/GoalViews.h"
#include "game/progression/achievements/InfinityAchievementGameItem.h"
#include "game/progression/achievements/SlotAchievementGameItem.h"
#include "game/progression/achievements/UINotifyAchievement.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// The list takes its cell size from the template, so this also sets how far apart the entries lie.
constexpr float kRowHeight = 236;
constexpr float kStarSize = 36;
/// Above every screen, and under the flying rewards.
constexpr int kToastOrder = 150;

// Each full star lies over an empty one of the same size. Only the full ones are collected in
// lsGoDisks, so hiding one uncovers the empty star beneath. Their number follows lsSpriteDisk.
NodeSpec Disk(SlotAchievementGameItem& cell) {
  return Column({
      Icon({}, 148).Into(cell.imgDisk),
      Row(Times(
          Count(SlotAchievementGameItem::lsSpriteDisk),
          [&](int) { return Stack({Icon("star_empty", kStarSize), Icon("star", kStarSize).Into(cell.lsGoDisks)}); })),
  });
}

// The reward appears twice, in the open control and above the claim button. Each has its own image
// and label, so both pairs have to be filled.
NodeSpec AchievementRow(SlotAchievementGameItem& cell) {
  // GoalControls sets a width on what it is given; the outer Stack takes that width, and the tile
  // inside keeps its 168.
  const NodeSpec prize = Stack({RewardTile(Picture().Into(cell.imgItem), Caption().Into(cell.txtReward), 168)});
  const NodeSpec claim = Column({
                                    Amount(Picture().Into(cell.imgItemClaim), Caption().Into(cell.txtRewardClaim)),
                                    MainButton("Claim", ButtonSize::Small)
                                        .FillWidth()
                                        .OnClick(cell, &SlotAchievementGameItem::OnClaimedClicked),
                                })
                             .Gap(metrics::kSmallGap);
  // The bar and the controls get the same goal, because each fills only part of the fields that
  // GoalDisplay::Show uses.
  return ListRow({
                     Disk(cell),
                     RowText(Caption().Into(cell.txtTitle),
                             {LeftAligned(Subtitle().Into(cell.txtDescription)), Spacer(6), GoalBar(cell.goal)}),
                     GoalControls(cell.goal, prize, claim),
                 })
      .Height(kRowHeight);
}

}  // namespace

// The template and the scroller set here are what InfinityAchievementGameItem relies on from
// OnInit onward.
NodeSpec AchievementListView(InfinityAchievementGameItem& list) {
  return RecyclingArea({Embed(AchievementRow).Into(list.cellTemplate)}).Into(list.scroller);
}

NodeSpec NotifyAchievementView(UINotifyAchievement& ui) {
  // The text stands in a column aligned to its start, so titles of different lengths begin at the
  // same edge.
  const NodeSpec toast = Row({
                                 Skin("panel_raised"),
                                 SelectedMark(),
                                 Stack({Glow(200), Wiggling(Icon("disk_gold", 116))}),
                                 Column({LeftAligned(Figure("Achievement reached!", text_size::kHint)),
                                         LeftAligned(Heading().Into(ui.txtTitle))})
                                     .Align(Alignment::Start),
                             })
                             .Gap(metrics::kGap)
                             .Padding(metrics::kLargeGap, metrics::kGap);
  // The toast finds its place as it is shown.
  return Group({SlidesIn(toast, {0, 300}).At(anchor::kTop).Into(ui.goToast)}).Stretch().SortingOrder(kToastOrder);
}

}  // namespace qv
