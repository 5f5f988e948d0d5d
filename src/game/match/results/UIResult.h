#pragma once

#include <memory>
#include <vector>

#include "game/match/results/ResultScreen.h"

namespace qv {

class NodeSpec;
struct UIResultParam;

/// Ends the solo matches of the tutorial.
class UIResult : public ResultScreen {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnTapToContinue();

  Ref<Label> txtPraise, txtScore;
  Ref<Image> imgRank;
  /// Miss, Cool, Great and Perfect.
  std::vector<Ref<Label>> lsTxtCombos;

 private:
  void Settle();
  void ReportFirstSteps() const;

  std::shared_ptr<UIResultParam> uiResultParam;
};

NodeSpec TutorialResultView(UIResult& ui);

}  // namespace qv
