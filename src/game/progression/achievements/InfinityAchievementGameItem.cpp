/*
 * Feeds the achievement list: it holds the ids in table order and, when the scroller asks, fills a
 * cell for the id at that index.
 */
#include "game/progression/achievements/InfinityAchievementGameItem.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "game/data/tables/ConfigAchievementGame.h"
#include "game/progression/achievements/SlotAchievementGameItem.h"

namespace qv {

// Expects to run once, as it appends to the ids. They are complete before the scroller gets its
// source.
void InfinityAchievementGameItem::OnInit() {
  for (const AchievementGameItem& record : ConfigAchievementGame::Instance()->records) ids_.push_back(record.id);
  scroller->SetSource(this);
}

void InfinityAchievementGameItem::OnSetup() { scroller->ReloadData(); }

int InfinityAchievementGameItem::GetNumberOfCells() { return Count(ids_); }

float InfinityAchievementGameItem::GetCellViewSize(int) { return scroller->SizeOf(*cellTemplate); }

// A cell may have shown another entry before, so OnSetup has to replace all that the earlier one
// left.
CellView& InfinityAchievementGameItem::GetCellView(RecyclingList& list, int dataIndex) {
  SlotAchievementGameItem& cell = list.GetCellView(*cellTemplate);
  cell.GetNode()->name = fmt::format("Cell {}", dataIndex);
  cell.OnSetup(ids_[dataIndex]);
  return cell;
}

}  // namespace qv
