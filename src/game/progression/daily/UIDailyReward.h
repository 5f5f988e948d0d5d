#pragma once

#include <string>
#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class AdTicketOfferItem;
class Button;
class DailyRewardItem;
class Label;
class NodeSpec;

/// The seven-day login calendar. The clock turns its days.
class UIDailyReward : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void Update() override;
  void OnCloseClick() override;

  void OnSetRewardItem(DailyRewardItem* item);
  void OnClaimClicked();
  /// Pays today, whichever cell is selected, and only once.
  void ClaimReward();

  std::vector<Ref<DailyRewardItem>> lsDailyRewardItems;
  std::vector<std::string> dataRewards;
  /// The selected cell.
  Ref<DailyRewardItem> dailyRewardItem;
  Ref<Button> btnClaim;
  Ref<Node> goArrow, goComeBack;
  Ref<Label> txtCountdown;
  Ref<AdTicketOfferItem> shopAdTicketItem;

 private:
  void ShowDays();
  void EnableClaim(bool isEnable);
  /// Null when the cycle has no reward for today.
  DailyRewardItem* Today() const;
  Routine PlayAnimArrow(float timer);

  /// The save's stamp of the day that is drawn.
  std::string shownDay_;
};

NodeSpec DailyRewardView(UIDailyReward& ui);

}  // namespace qv
