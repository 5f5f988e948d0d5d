#pragma once

#include <string>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class CanvasGroup;
class NodeSpec;

/// The welcome page with the terms. It hands over to the questionnaire as soon as it opens.
class UITutorialPermission : public BaseUI {
 public:
  void OnSetUp(const UIParamRef&) override { OnCloseClick(); }
  void OnCloseClick() override;
  void OnContinueClicked();
  void OpenLinkClicked(const std::string& url);

  /// Fades out on continuing.
  Ref<CanvasGroup> uiAnimator;
};

NodeSpec TutorialPermissionView(UITutorialPermission& ui);

}  // namespace qv
