/*
 * Declares a component that is also the source of a recycling list: the list asks it for the
 * number, size and view of cells by index, and it keeps the ids privately.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/RecyclingList.h"

namespace qv {

class NodeSpec;
class SlotAchievementGameItem;

/// The list of all achievements.
class InfinityAchievementGameItem : public Component, public ListSource {
 public:
  void OnInit();
  void OnSetup();

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  CellView& GetCellView(RecyclingList& list, int dataIndex) override;

  Ref<RecyclingList> scroller;
  Ref<SlotAchievementGameItem> cellTemplate;

 private:
  std::vector<std::string> ids_;
};

NodeSpec AchievementListView(InfinityAchievementGameItem& list);

}  // namespace qv
