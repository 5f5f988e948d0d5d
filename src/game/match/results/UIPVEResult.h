#pragma once

#include <memory>

#include "game/match/results/RewardedResultScreen.h"

namespace qv {

class NodeSpec;
class ResultTeamItem;
struct UIResultParam;

/// Ends a solo match.
class UIPVEResult : public RewardedResultScreen {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void X2RewardClicked();
  void OnContinueClicked();
  void PlaySFXSongStatus();

  Ref<Label> txtPraise;
  /// Its score is the one that counts up.
  Ref<ResultTeamItem> resultTeam;

 private:
  void Settle();
  void ReportMissions() const;

  std::shared_ptr<UIResultParam> uiResultParam;
};

NodeSpec SoloResultView(UIPVEResult& ui);

}  // namespace qv
