/*
 * Builds the screen of the arena ladder: a header with the overall trophy bar, and a scrolling
 * column of one cell per arena above a foot. Building it also fills the references in UIArenaList,
 * which that class uses to set up, measure and scroll the rows.
 */
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigArenaReward.h"
#include "game/progression/arena/ArenaGroupItem.h"
#include "game/progression/arena/TrophyRoad.h"
#include "game/progression/arena/UIArenaList.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// The height is fixed to kLadderFootHeight because ScrollToCurrentArena subtracts that same
// constant; a foot of another height would shift each scroll target.
NodeSpec LadderFoot() {
  return Column({Radiant(Icon("trophy", 260), 620), Heading("Your climb starts here"),
                 Hint("Win battles to earn trophies. Every arena brings new cards and songs.").Width(760), RoadStart()})
      .Justify(Alignment::Center)
      .Gap(metrics::kGap)
      .Height(kLadderFootHeight)
      .FillWidth();
}

NodeSpec OverallBar(UIArenaList& ui) {
  // The last reward record sets the full length of the bar, so the table needs at least one
  // record, and its highest threshold must come last.
  const auto top = static_cast<float>(ConfigArenaReward::Instance()->records.back().trophyUnlock);
  const NodeSpec bar = AsSlider(Bar(BarFill(), Caption().Into(ui.txtTrophy)))
                           .With<Slider>([top](Slider& slider) { slider.SetMaxValue(top); })
                           .Into(ui.sliderTrophy);
  return Row({Icon("trophy", 84), NodeSpec(bar).Width(340)}).Gap(metrics::kSmallGap);
}

}  // namespace

NodeSpec ArenaListView(UIArenaList& ui) {
  NodeSpecs rows;
  // Cells are made in the order of the records, which UIArenaList::OnInit relies on when it pairs
  // them by index.
  for (const ArenaData& arena : ConfigArena::Instance()->records) {
    const auto rewards = ConfigArenaReward::Instance()->GetListArenaRewardByArenaID(arena.arenaID);
    rows.push_back(ArenaGroupCell(static_cast<int>(rewards.size())).Named(arena.arenaID).Into(ui.lsArenaGroupItems));
  }
  return Page({
      BackHeader(BackButton().OnClick(ui, &BaseUI::OnCloseClick), "Arenas", {OverallBar(ui)}),
      Scrolling(Ladder(LadderFoot(), std::move(rows)).FillWidth())
          .MeantToOverlap("a long list cuts its rows at its edges until it is scrolled")
          .Into(ui.scrollRect),
  });
}

}  // namespace qv
