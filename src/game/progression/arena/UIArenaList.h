#pragma once

#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class ArenaGroupItem;
class Label;
class NodeSpec;
class ScrollView;
class Slider;

/// The ladder of arenas and their rewards, which climbs from the foot of the list.
class UIArenaList : public BaseUI {
 public:
  void OnInit() override;
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;
  void LateUpdate() override { UpdateVisibility(); }

  /// In arena order.
  std::vector<Ref<ArenaGroupItem>> lsArenaGroupItems;
  Ref<Slider> sliderTrophy;
  Ref<Label> txtTrophy;
  Ref<ScrollView> scrollRect;

 private:
  void ScrollToCurrentArena();
  void UpdateVisibility();
};

/// The height of what lies under the first arena.
inline constexpr float kLadderFootHeight = 800;

NodeSpec ArenaListView(UIArenaList& ui);

}  // namespace qv
