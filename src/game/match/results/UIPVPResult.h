#pragma once

#include <memory>
#include <vector>

#include "game/match/results/RewardedResultScreen.h"

namespace qv {

class NodeSpec;
class ResultTeamItem;
struct ResultTeamData;
struct UIPVPResultParam;

/// Ends a battle, on two pages: both teams, then the coins. Trophies that were won are given at once; those that were
/// lost are taken only on leaving, so that an ad can save them.
class UIPVPResult : public RewardedResultScreen {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnContinueNextUIClicked();
  void OnX2CoinAdsClicked();
  void OnRestoreTrophyAdsclicked();
  void OnCloseClick() override;
  /// Opens the popup that is due, which leads on to the menu by itself.
  void BackToHome() override;

  bool isWin = false;
  /// Negative, or 0 once refunded.
  int trophyLose = 0;
  int currentIndexUIResult = 0;
  /// Opens the league's popup whether or not the player has climbed.
  bool isForceShowLeaguePopup = false;

  std::vector<Ref<Node>> lsGoResults;
  /// The headline stays through both pages.
  Ref<Node> goWin, goLose;
  Ref<ResultTeamItem> teamA, teamB, teamAPage2;
  Ref<Node> goDisconnected, goTextNoload;
  Ref<Label> txtTrophy, txtTrophyRefund, txtTokenLeague;
  Ref<Node> goTokenLeague, goBtnRefundTrophy, goTutorialPack;

 private:
  static void PlaySFXWin();
  static void PlaySFXLose();
  ResultTeamData PlayersTeam() const;
  void ShowTeams();
  Routine ShowDisconnection();
  void ShowResultUI(int page);
  void EnableButtonPage2();

  void Settle();
  /// Returns the change that it shows.
  int SettleTrophies();
  void SettleOutcome();
  void SettleLeaguePoints();
  void LogResult(int trophies) const;

  void OnTrophiesRestored(bool isPaidByTicket);
  void OpenTutorialPack();

  std::shared_ptr<UIPVPResultParam> uiResultParam;
};

NodeSpec BattleResultView(UIPVPResult& ui);

}  // namespace qv
