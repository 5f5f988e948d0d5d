#pragma once

#include <memory>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class NodeSpec;
struct UIAllowNotificationParam;

/// Asks the player to switch reminders on. In the match scene it is the last thing before the menu.
class UIAllowNotifications : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnConfirmClicked();
  void SendAnalyticClose();
  void OnCloseClick() override;

 private:
  std::shared_ptr<UIAllowNotificationParam> uiConfirmParam;
};

NodeSpec AllowNotificationsView(UIAllowNotifications& ui);

}  // namespace qv
