#pragma once

#include <vector>

#include "game/framework/screens/BaseUI.h"
#include "game/progression/ScrollRange.h"

namespace qv {

class Label;
class NodeSpec;
class SkeletonGraphic;
class TierTitle;
struct LeagueData;

/// One rung of the ladder overview.
class LeagueMedalItem : public Component {
 public:
  void OnSetup(const LeagueData& row, int position);

  Ref<Node> goYou, goVfx;
  Ref<SkeletonGraphic> medal;
  Ref<TierTitle> tierTitle;
  Ref<Label> txtNumber;
};

/// The whole ladder, with the player's rung marked.
class UILeagueMedal : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void Update() override { scrollRange.Hold(*scrollRect); }
  void OnCloseClick() override;

  /// The highest rung first.
  std::vector<Ref<LeagueMedalItem>> lsMedalItems;
  Ref<Label> txtPercent;
  Ref<ScrollView> scrollRect;
  ScrollRange scrollRange;
};

NodeSpec LeagueMedalView(UILeagueMedal& ui);

}  // namespace qv
