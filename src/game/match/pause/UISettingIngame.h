#pragma once

#include "game/match/pause/PlayOptions.h"

namespace qv {

/// The play options alone, over a paused song or in the menu.
class UISettingIngame : public PlayOptions {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClicked();

  bool isIngame = false;
};

NodeSpec SettingIngameView(UISettingIngame& ui);

}  // namespace qv
