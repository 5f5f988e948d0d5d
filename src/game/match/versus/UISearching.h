#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Image;
class Label;
class NodeSpec;

/// The wait for a battle's opponent, with tips to read.
class UISearching : public BaseUI {
 public:
  void OnInit() override;
  void OnSetUp(const UIParamRef& param) override;
  void OnCancelClicked();

  Ref<Label> txtSearching;
  Ref<Image> imgArena, imgStage;
  /// The hidden line that each tip is cloned from, and their list.
  Ref<Node> goTip, transContent;

 private:
  Routine Search();
};

NodeSpec SearchingView(UISearching& ui);

}  // namespace qv
