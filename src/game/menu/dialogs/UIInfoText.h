/*
 * Declares a dialog with one text, whose label InfoTextView binds and OnSetUp fills.
 */
#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Label;
class NodeSpec;

class UIInfoText : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;

  Ref<Label> txtInfo;
};

NodeSpec InfoTextView(UIInfoText& ui);

}  // namespace qv
