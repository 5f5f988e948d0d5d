/*
 * Keeps the countdown of an offer's icon and ends the offer when its time is up. OnSetup stores
 * the offer's index and times and checks them at once, then Update repeats the check each frame.
 * At zero, UpdateCountdown has Expire take the record out of the save and gives the node back to
 * the pool.
 */
#include "game/shop/offers/BaseOfferIconItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/Observer.h"
#include "game/framework/pools/PoolManager.h"
#include "game/shop/offers/OfferRules.h"

namespace qv {

void BaseOfferIconItem::OnSetup(int offer, double duration, double start) {
  indexOffer = offer;
  timer = duration;
  countdown = start;
  UpdateCountdown();
}

void BaseOfferIconItem::OnSetAvatar(const std::string& idChar) {
  idCharacter = idChar;
  if (imgCharacter) imgCharacter->SetSprite(CardSprite(idChar));
}

void BaseOfferIconItem::Update() {
  if (countdown > 0) UpdateCountdown();
}

void BaseOfferIconItem::UpdateCountdown() {
  // The order matters: Expire changes the save, so it must not run while time is left. When the
  // record is already gone it returns false, and the node is not released here.
  if (ShowTimeLeft() > 0 || !Expire()) return;
  PoolManager::Instance()->ReleaseObject(GetNode());
  // A ladder has no shop entry around its icon to tell the shop.
  if (offerType == OfferType::Trail) Notify(ObserverNameEvent::UPDATE_OFFER);
}

void BaseOfferIconItem::OfferCallback(const OfferPurchasedData& data) {
  // There is only ever one trail.
  const bool isOwn = data.offerType == offerType && (offerType == OfferType::Trail || data.indexOffer == indexOffer);
  if (isOwn) SetActive(false);
}

// The time left is worked out anew from the start and the duration, so missed frames do not make
// the countdown drift.
double BaseOfferIconItem::ShowTimeLeft() {
  const double left = CountdownManager::Instance()->CheckTimeOffer(timer, countdown);
  if (txtCountdown) txtCountdown->SetText(ShortTimeText(left));
  return left;
}

bool BaseOfferIconItem::Expire() {
  if (!RemoveOffer(offerType, indexOffer)) return false;
  if (offerType != OfferType::Trail && offerType != OfferType::HeadStart) GameSaveManager::Save();
  return true;
}

}  // namespace qv
