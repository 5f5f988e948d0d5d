#include "game/services/purchases/Seller.h"

#include "game/data/save/GameSaveManager.h"
#include "game/services/attribution/AttributionInit.h"

namespace qv {

bool PurchaseDesk::Ask(const std::string& productID) {
  IAPManager& hub = *IAPManager::Instance();
  // The save is written before the sheet opens, so that a disk that filled since the last one is known in time.
  if (productID.empty() || hub.IsPurchasing() || !GameSaveManager::SaveNow()) return false;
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
  // First, so that any save made in granting holds the note with the goods.
  IAPManager::Instance()->NoteGranted();
  OnPurchaseSucceeded(productID);
  GameSaveManager::Save();
}

}  // namespace qv
