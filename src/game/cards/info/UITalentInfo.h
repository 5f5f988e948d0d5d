#pragma once

#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class NodeSpec;

/// Pages of help about the talent score, which turn round in both directions.
class UITalentInfo : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;
  void OnNextClicked() { ShowPage(indexPage + 1); }
  void OnPrevClicked() { ShowPage(indexPage - 1); }

  std::vector<Ref<Node>> lsGoPages;
  /// The lit dot of each page.
  std::vector<Ref<Node>> lsGoDots;

 private:
  void ShowPage(int index);

  int indexPage = 0;
};

NodeSpec TalentInfoView(UITalentInfo& ui);

}  // namespace qv
