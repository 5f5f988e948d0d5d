/*
 * Declares the club page and the popup of its plans; the page keeps the parameter it was opened
 * with to know where closing leads, and neither class starts a purchase.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ui/NodeSpec.h"
#include "game/framework/screens/BaseUI.h"

namespace qv {

class View3D;
struct UISubscriptionParam;

/// Presents the subscription, which is not on sale.
class UISubscription : public BaseUI {
 public:
  Ref<Node> goOffer, goText;
  Ref<View3D> imgModel;

  void OnSetUp(const UIParamRef& param) override;
  void OnHide() override;
  void OnCloseClick() override;

  void OnDetailClicked();
  void OnBuyClicked() {}
  void OpenLinkClicked(const std::string& url);

 private:
  Routine BringInDancer();

  // Null when the page was opened without such a parameter; OnCloseClick then brings up no other
  // screen.
  std::shared_ptr<UISubscriptionParam> uiSubscriptionParam;
};

/// The subscription's plans.
class UISubscriptionDetail : public BaseUI {
 public:
  void OnBuyClicked() { Hide(); }
  void OnChooseOptionClicked(int /*index*/) {}
};

NodeSpec SubscriptionView(UISubscription& ui);
NodeSpec SubscriptionDetailView(UISubscriptionDetail& ui);

}  // namespace qv
