#pragma once

#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/ShopParams.h"

namespace qv {

class UIShop : public BaseUI {
 public:
  static UIShop* FindVisible() { return Screens()->FindUIVisible<UIShop>(UIIndex::UIShop); }
  void AutoScroll(ShopDirectionEnum /*section*/) {}
};

}  // namespace qv
