#pragma once

#include <string>

#include "game/data/tables/ConfigTrailOffer.h"
#include "game/services/purchases/Seller.h"

namespace qv {

class AdTicketRewardButton;
class Button;
class Image;
class Label;
class TrailPopup;

struct TrailOfferItemData {
  int reward = 0;
  std::string idItem;
  TrailRewardIndex trailRewardIndex = TrailRewardIndex::Free;
  /// Its position in the ladder, and that of the next step to claim.
  int indexItem = 0;
  int currentProgress = 0;
  /// Empty unless the step is paid for with money.
  std::string productID;
};

/// One step of a ladder: locked, open or claimed.
class TrailStep : public Component {
 public:
  void OnSetup(const TrailOfferItemData& step, TrailPopup* popup);
  void OnUpdateInfo(int currentProgress);
  void OnRewardClicked();

  Ref<Label> txtReward, txtContent;
  Ref<Image> imgIcon;
  Ref<Button> btnReward;
  Ref<Node> goAds, goCheck, goLock, goCurrent;
  Ref<AdTicketRewardButton> adTicketRewardButton;

 protected:
  /// Words the button of a step that is not free, and reports the offer.
  virtual void ShowCost();
  /// Collects that cost, and then claims.
  virtual void Charge();
  /// Does nothing for any but the current step.
  void ClaimReward();

  TrailOfferItemData trailOfferItemData;

 private:
  bool IsCurrent() const;
  void EnableStatus(bool isLocked, bool isClaimed);

  Ref<TrailPopup> parent;
};

/// A step of the ads ladder.
class SlotAdsOffer : public TrailStep {
  void ShowCost() override;
};

/// A step of the hybrid and purchase ladders.
class SlotIAPOffer : public Seller<TrailStep> {
  bool CostsMoney() const { return trailOfferItemData.trailRewardIndex == TrailRewardIndex::IAP; }
  void ShowCost() override;
  void Charge() override;
  void OnPurchaseSucceeded(const std::string& productID) override;
  void OnPurchaseFailed(const std::string& productID) override;
};

}  // namespace qv
