#pragma once

#include <string>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Label;
class NodeSpec;

/// How seasons and quests work, with the running season's numbers.
class UIQuestInfo : public BaseUI {
 public:
  static void Open();

  void OnSetUp(const UIParamRef& param) override;

  Ref<Label> txtDuration, txtResetQuest, txtQuestDescription;
  /// "{0}" stands for the number.
  std::string strDuration, strResetQuest, strQuestDescription;
};

NodeSpec QuestInfoView(UIQuestInfo& ui);

}  // namespace qv
