#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class NodeSpec;

/// The testers' panel, which brings the console with it.
class UICheat : public BaseUI {
 public:
  void OnShowCheatClicked() { SetOpen(true); }
  void OnCloseCheatClicked() { SetOpen(false); }
  /// Deletes the settings, which makes the next launch a first one.
  void OnResetSaveClicked();

  Ref<Node> goCheat;
  Ref<Node> goBtnCheat;

 private:
  void SetOpen(bool isOpen);
};

NodeSpec CheatView(UICheat& ui);

}  // namespace qv
