#pragma once

#include "game/progression/league/LeagueTableScreen.h"

namespace qv {

/// The League tab: the table of the player's rung.
class UILeague : public LeagueTableScreen {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnInfoClicked();
  void OnLeagueClicked();

 private:
  void OnInit() override;
  Routine RankUpRoutine(int fromRank, int toRank) override;
  /// The pinned line stands aside while the player's own line is in sight, so that the player is seen once.
  void OnPlayerShown() override;
};

NodeSpec LeagueView(UILeague& ui);

}  // namespace qv
