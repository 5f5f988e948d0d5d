#pragma once

#include "game/tutorial/thumbs/ThumbsScreen.h"

namespace qv {

/// Starts a solo match once two touches are down together.
class UITapToStart : public ThumbsScreen {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnTapClickedDown(int index) override;
  void StartPlayGame();
  void OnBackClicked();

 private:
  bool isStartGame = false;
};

NodeSpec TapToStartView(UITapToStart& ui);

}  // namespace qv
