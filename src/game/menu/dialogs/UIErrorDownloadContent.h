#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class NodeSpec;

class UIErrorDownloadContent : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;
};

NodeSpec ErrorDownloadContentView(UIErrorDownloadContent& ui);

}  // namespace qv
