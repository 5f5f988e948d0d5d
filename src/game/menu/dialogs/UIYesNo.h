/*
 * Declares a dialog with two answers, whose labels and buttons YesNoView binds.
 */
#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Label;
class NodeSpec;

class UIYesNo : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnYesClicked();
  void OnNoClicked();

  Ref<Label> txtContent;
  Ref<Label> txtYes;
  Ref<Label> txtNo;

 private:
  // Set in OnSetUp; a click runs the matching one.
  Action yesCallback;
  Action noCallback;
};

NodeSpec YesNoView(UIYesNo& ui);

}  // namespace qv
