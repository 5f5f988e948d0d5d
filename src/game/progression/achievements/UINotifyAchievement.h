#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Label;
class NodeSpec;

/// The toast of an achievement's reached step. It takes no touches, and leaves by itself.
class UINotifyAchievement : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;

  Ref<Node> goToast;
  Ref<Label> txtTitle;

 private:
  Routine HideSoon();
};

NodeSpec NotifyAchievementView(UINotifyAchievement& ui);

}  // namespace qv
