#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class CardItemClaimed;
class NodeSpec;
class SkeletonGraphic;
class TierTitle;

/// The promotion. Opening it moves the player up one rung; closing it pays the reward of the rung left, and saves both.
class UILeagueRankUp : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;
  void OnAnimComplete() { animCompleted = true; }

  Ref<TierTitle> tierTitle;
  Ref<SkeletonGraphic> medal;
  Ref<Node> goCelebration;
  Ref<Node> transContent;
  Ref<CardItemClaimed> goGift;

 private:
  void ShowRewards();
  Routine PlayAnimationMedal();
  /// Starts one of the medal's animations, to play once. False when the art lacks it.
  bool PlayAnim(int rung, std::string_view prefix);
  Wait AnimCompleted();

  std::vector<std::string> rewardsData;
  bool animCompleted = false;
  /// The rung being left.
  int indexLeague = 0;
};

NodeSpec LeagueRankUpView(UILeagueRankUp& ui);

}  // namespace qv
