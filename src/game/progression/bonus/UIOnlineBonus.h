#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/framework/screens/BaseUI.h"
#include "game/progression/ScrollRange.h"

namespace qv {

class AdTicketOfferItem;
class Button;
class Label;
class NodeSpec;
class OnlineBonusItem;

/// The day's gifts for time spent in the game: a track of timed steps, and a premium gift for every few of them.
class UIOnlineBonus : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void Update() override;
  void OnCloseClick() override;

  /// False from midnight until the next update has drawn the new day.
  bool IsShowingToday() const;
  void UpdateStatusForItem();
  /// Completes the track up to the current step.
  void ShowProgressReward(const Action& callback);
  void EnableButtonClose(bool isEnable);
  /// These two claim the premium gift.
  void OnClaimClicked();
  void ClaimReward();
  /// Readies the tutorial that claims the first step.
  Routine DelayShowTutorial();

  Ref<Node> goTemplateItem, goTemplateRewardItem;
  Ref<Node> goBtnDisableAds, goBtnAds;
  std::vector<Ref<Node>> lsGoAds;
  Ref<Node> goBtnClaim, goChecked, goClaimPremium;
  Ref<Node> goRewardToday, goRewardNextday;
  Ref<Node> transContent, transContentPremiumGift;
  /// In step order; the first lies at the bottom.
  std::vector<Ref<OnlineBonusItem>> lsOnlineBonusItems;
  std::vector<PremiumBonusRewardData> premiumBonusRewardDatas;
  Ref<Label> txtCountdown, txtProgressPremiumBonus, txtCoin, txtGem, txtCard;
  ScrollRange scrollRange{.minScrollValue = 0.035f, .maxScrollValue = 0.98f};
  Ref<ScrollView> scrollRect;
  Ref<Button> btnClose;
  Ref<AdTicketOfferItem> shopAdTicketItem;

 private:
  void ShowDay();
  void AutoScroll();
  void OnScrolled();
  /// Null when none is left that today's track can reach.
  const PremiumBonusRewardData* NextPremium() const;
  bool IsPremiumReady() const;
  void ShowDataPremiumBonus();
  void ShowRewardPremiumBonus();
  void ShowNextDay();

  /// The save's stamp of the day that is drawn.
  std::string shownDay_;
  Tween scrolling_;
};

NodeSpec OnlineBonusScreenView(UIOnlineBonus& ui);

}  // namespace qv
