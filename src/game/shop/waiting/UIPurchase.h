#pragma once

#include "engine/ui/NodeSpec.h"
#include "game/framework/screens/BaseUI.h"

namespace qv {

class Label;

/// Covers the screen while a payment runs, and shows its outcome for a second, in front of what the payment opens.
class UIPurchase : public BaseUI {
 public:
  UIPurchase() { isInFront = true; }

  Ref<Node> goSuccess;
  Ref<Node> goFail;
  Ref<Node> goCancelled;
  Ref<Node> goLoading;
  Ref<Label> txtLoading;
  /// Grow beside `txtLoading`.
  Ref<Label> txtLoadingDots;

  void Awake() override;
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;
  void PurchaseResultCallback(bool success);

  void EnableGoLoading(bool isEnable) { goLoading->SetActive(isEnable); }
  void EnableGoFail(bool isEnable) { goFail->SetActive(isEnable); }
  void EnableGoCancelled(bool isEnable) { goCancelled->SetActive(isEnable); }
  void EnableGoSuccess(bool isEnable) { goSuccess->SetActive(isEnable); }

 private:
  Routine AnimateLoading();
  Routine CloseSoon();
};

NodeSpec PurchaseView(UIPurchase& ui);

}  // namespace qv
