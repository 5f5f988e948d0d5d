#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Label;
class NodeSpec;

class UIErrorDownloadContent : public BaseUI {
 public:
  /// What the player can do now: a solo song is theirs to pick, a battle's song is given.
  Ref<Label> txtAdvice;

  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;
};

NodeSpec ErrorDownloadContentView(UIErrorDownloadContent& ui);

}  // namespace qv
