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
  Routine RankUpRoutine(int fromRank, int toRank) override;
};

NodeSpec LeagueView(UILeague& ui);

}  // namespace qv
