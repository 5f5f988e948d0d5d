#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Button;
class Image;
class Label;
class NodeSpec;

/// Offers for a few seconds to carry a failed match on for gems, and then ends it.
class UIRevive : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void Update() override;

  /// Hurries the countdown.
  void OnCountdownClicked() { countdown -= 1; }
  void OnClickRevive();

  Ref<Label> txtCountdown, txtGemRevive;
  Ref<Image> imgProgress;
  Ref<Node> goFreeRevive, goGemRevive;
  Ref<Button> btnRevive;
  /// The seconds left, and in all.
  float countdown = 0;
  float timer = 5;

 private:
  void GiveUp();

  int gemRevive_ = 0;
};

NodeSpec ReviveView(UIRevive& ui);

}  // namespace qv
