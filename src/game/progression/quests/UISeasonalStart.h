#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Image;
class Label;
class NodeSpec;

/// Announces a new season and leads to its quests; the first time, under the tutorial's hand.
class UISeasonalStart : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  Ref<Label> txtTitle, txtCountdown;
  Ref<Image> imgCover;
  Ref<Node> transBtnStart;

 private:
  Routine DelayShowTutorial();
};

NodeSpec SeasonalStartView(UISeasonalStart& ui);

}  // namespace qv
