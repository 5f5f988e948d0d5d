#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class NewCardItem;
class NodeSpec;

/// The cards that an update of the game has added.
class UINewCard : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  Ref<Node> transContent;
  Ref<NewCardItem> goTemplateNewCard;
};

NodeSpec NewCardView(UINewCard& ui);

}  // namespace qv
