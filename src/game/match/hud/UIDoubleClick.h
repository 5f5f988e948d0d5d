#pragma once

#include "engine/scene/Component.h"

namespace qv {

class UIGameplay;

/// Makes a double click on its node's button fast-forward the cutscene, once each time that it is shown.
class UIDoubleClick : public Component {
 public:
  /// In seconds.
  float doubleClickThreshold = 0.3f;
  Ref<UIGameplay> uiGameplay;

  void OnEnable() override { isDoubleClick = false; }
  void Start() override;

 private:
  void OnClicked();

  double lastClickTime = -1;
  bool isDoubleClick = false;
};

}  // namespace qv
