#pragma once

#include <memory>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class NodeSpec;
struct UINoInternetParam;

/// Goes away by itself when the connection is back, unless it has cost the player a battle.
class UINoInternet : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnRetryClicked();
  void OnQuitClicked();
  void HideUIWhenConnectedInternet();

  /// In seconds.
  float checkInterval = 1;
  Ref<Node> goBtnRetry;
  Ref<Node> goBtnQuit;

 private:
  Routine WatchConnection();
  void ResumeSearch();

  std::shared_ptr<UINoInternetParam> noInternetParam;
};

NodeSpec NoInternetView(UINoInternet& ui);

}  // namespace qv
