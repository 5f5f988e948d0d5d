#pragma once

#include <string>

#include "game/data/GameEnums.h"
#include "game/framework/screens/BaseUI.h"
#include "game/services/purchases/Seller.h"
#include "game/shop/offers/OfferEvents.h"

namespace qv {

class BaseOfferIconItem;
class Label;

/// The popup of a timed offer. It stays open when the time runs out.
class OfferPopup : public BaseUI {
 public:
  void OnCloseClick() override;

  Ref<Label> txtCountdown;

 protected:
  /// Hides the menu's bars and counts down from `start`, in clock seconds.
  void Present(OfferType type, double start);
  /// Leaves the screen, without bringing the bars back.
  virtual void Dismiss() { Hide(); }

  OfferType offerType = OfferType::Trail;

 private:
  Routine CountDown();

  double countdown = 0;
};

/// An offer that one payment buys whole. It is granted from what the popup showed, so also when it has run out since.
class PaidOfferPopup : public Seller<OfferPopup> {
 public:
  virtual void OnPurchaseClicked();

  Ref<Label> txtPrice;

 protected:
  /// Both may be null, and may be gone by the time of the sale.
  void SetOpener(int offer, BaseOfferIconItem* icon, BaseOfferIconItem* shopEntry);
  void SetProduct(const std::string& id);
  void LogPrompt(const std::string& item) const;

  virtual OfferEvents Events() const = 0;
  /// Grants the contents and shows them.
  virtual void ClaimReward() = 0;

  int indexOffer = 0;

 private:
  void OnPurchaseSucceeded(const std::string& id) override;
  void OnPurchaseFailed(const std::string& id) override { Events().LogFailed(id); }

  std::string productID;
  Ref<BaseOfferIconItem> opener_;
  bool isFromShop_ = false;
};

/// Grants both and opens the reward popup, which brings the menu's bars back.
void ClaimCardAndCoins(const std::string& idCard, int copies, int coins);

}  // namespace qv
