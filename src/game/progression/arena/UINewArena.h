#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class ArenaSongItem;
class Image;
class Label;
class NodeSpec;
class ScrollView;

/// Announces an arena. Showing it is what moves the player there, and its close leads on to whatever is due next.
class UINewArena : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnHide() override;
  void OnCloseClick() override;

  Ref<Image> imgStage;
  Ref<Label> txtArenaName;
  Ref<ArenaSongItem> songTemplate;
  Ref<Node> transContent;
  Ref<ScrollView> scrollRect;
  bool isIngame = true;

 private:
  void CloseInMatch();
  void CloseInMenu();
  void ShowRequestNotification();
};

NodeSpec NewArenaView(UINewArena& ui);

}  // namespace qv
