#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class NodeSpec;

/// The testers' panel, which brings the console with it. Its button waits on the hub, where it covers nothing.
class UICheat : public BaseUI {
 public:
  void Update() override;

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
