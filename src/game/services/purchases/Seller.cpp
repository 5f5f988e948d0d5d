#include "game/services/purchases/Seller.h"

#include "game/data/save/GameSaveManager.h"
#include "game/services/attribution/AttributionInit.h"

namespace qv {

bool PurchaseDesk::Ask(const std::string& productID) {
  IAPManager& hub = *IAPManager::Instance();
  if (productID.empty() || hub.IsPurchasing() || !IAPManager::CanSell()) return false;
  awaitedID_ = productID;
  hub.Purchase(productID);
  return true;
}

bool PurchaseDesk::Claim(const std::string& itemID) {
  if (!IsBought() || itemID != awaitedID_) return false;
  awaitedID_.clear();
  return true;
}

void PurchaseDesk::Settle(bool success, const std::string& productID) {
  if (!success) return OnPurchaseFailed(productID);
  TrackAttributionEvent(AttributionEventName::vx_iap);
  OnPurchaseSucceeded(productID);
  IAPManager::Instance()->NoteGranted();
  GameSaveManager::Save();
}

}  // namespace qv
