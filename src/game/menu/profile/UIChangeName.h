/*
 * Declares the screen for changing the player's name, whose view must bind the field, counter and
 * button before OnSetUp uses them.
 */
#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Button;
class Label;
class NodeSpec;
class TextField;

class UIChangeName : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnInputFieldChanged();
  void OnConfirmedClicked();
  /// Returns to the profile.
  void OnCloseClick() override;

  Ref<TextField> inpName;
  Ref<Label> txtCountChar;
  Ref<Button> btnConfirm;
};

NodeSpec ChangeNameView(UIChangeName& ui);

}  // namespace qv
