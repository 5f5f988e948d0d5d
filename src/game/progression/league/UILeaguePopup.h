#pragma once

#include "game/progression/league/LeagueTableScreen.h"

namespace qv {

/// After a battle: the player's climb in the table.
class UILeaguePopup : public LeagueTableScreen {
 public:
  /// How far under its parent's top edge the pinned line comes to rest.
  static constexpr float kPinnedInset = 75;

  void OnSetUp(const UIParamRef& param) override;
  /// Opens whatever is due next on the way to the menu.
  void OnCloseClick() override;
  void SkipAnimRankUp();

  Ref<Node> rectMainUser;
  Ref<Node> goBtnSkip, goTap;

 private:
  Routine RankUpRoutine(int fromRank, int toRank) override;
  void ShowClimbing(bool isClimbing);
  void Settle();
};

NodeSpec LeaguePopupView(UILeaguePopup& ui);

}  // namespace qv
