/*
 * Declares the notice, whose labels ConfirmView binds and OnSetUp then fills.
 */
#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Label;
class NodeSpec;

/// A notice with one button.
class UIConfirm : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnConfirmClicked();
  void OnCloseClick() override { Release(); }

  Ref<Label> txtContent;
  Ref<Label> txtConfirm;

 private:
  // Runs on confirmation, not on a plain close.
  Action callback;
};

NodeSpec ConfirmView(UIConfirm& ui);

}  // namespace qv
