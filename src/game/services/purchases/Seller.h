#pragma once

#include <string>

#include "game/services/purchases/IAPManager.h"

namespace qv {

/// The asking, waiting and matching of `Seller`, which does not depend on its base.
class PurchaseDesk : public IIAPPurchaseEvent {
 public:
  /// Whether this seller waits for a payment.
  bool IsBought() const { return !awaitedID_.empty(); }

 protected:
  PurchaseDesk() = default;
  /// A clone waits for nothing.
  PurchaseDesk(const PurchaseDesk&) {}
  ~PurchaseDesk() = default;

  /// Grant the contents at once, and log. The attribution's purchase event is sent before, and the save written after.
  virtual void OnPurchaseSucceeded(const std::string& productID) = 0;
  virtual void OnPurchaseFailed(const std::string& productID) = 0;

  bool Ask(const std::string& productID);
  /// Ends the wait when the result is that of the awaited product, and only then.
  bool Claim(const std::string& itemID);
  void Settle(bool success, const std::string& productID);

 private:
  std::string awaitedID_;
};

/// The base of a card (`Seller<>`) or a screen (`Seller<BaseUI>`) that sells for money. Each `Buy` ends in exactly one
/// call of `OnPurchaseSucceeded` or `OnPurchaseFailed`, also when the seller has been hidden meanwhile.
template <class Base = Component>
class Seller : public Base, public PurchaseDesk {
 public:
  void OnItemPurchased(bool success, const std::string& itemID) final {
    if (!Claim(itemID)) return;
    IAPManager::RemoveObserves(this);
    Settle(success, itemID);
  }

 protected:
  /// False, and nothing happens, for an empty id, while any payment runs and while the save cannot be written.
  bool Buy(const std::string& productID) {
    if (!Ask(productID)) return false;
    IAPManager::AddObserves(this);
    return true;
  }
};

}  // namespace qv
