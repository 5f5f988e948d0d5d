#include "game/shop/offers/TemplateOfferShopItem.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/save/SaveRecords.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/ShopParams.h"
#include "game/services/purchases/PriceTag.h"
#include "game/shop/offers/OfferIcons.h"
#include "game/shop/offers/OfferRules.h"

namespace qv {
namespace {

/// By `OfferType`.
constexpr std::array kTitles{"", "HEAD START", "MEGA SALE", "STARTER PACK", "SPECIAL OFFER", "FUTURE CARD"};

std::string ProductSold(OfferType type, const std::string& idCard, const std::string& storedProduct) {
  if (type == OfferType::SpecialOffer) return SpecialOfferProduct(CatalogueRarity(idCard));
  return type == OfferType::FutureCard ? FutureCardProduct() : storedProduct;
}

}  // namespace

void TemplateOfferShopItem::SetData(OfferType type, const std::string& idCard, const std::string& productID) {
  offerType = type;
  idCharacter = idCard;
  const int kind = static_cast<int>(type);
  for (int index = 0; index < Count(lsGoIconOffers); ++index) lsGoIconOffers[index]->SetActive(index == kind);
  if (type == OfferType::Trail) return SetActive(false);

  BaseOfferIconItem& icon = *lsGoIconOffers.at(kind)->Get<BaseOfferIconItem>();
  icon.OnSetup(indexOffer, timer, countdown);
  if (!idCard.empty()) icon.OnSetAvatar(idCard);
  txtTitle->SetText(kTitles.at(kind));
  const std::string product = ProductSold(type, idCard, productID);
  if (product.empty()) {
    txtPrice->SetText("FREE");
  } else {
    PriceTag::Show(*txtPrice, product);
  }
}

void TemplateOfferShopItem::UpdateCountdown() {
  // Until `SetData` it is of the kind that has no entry, and the shop is still building its list.
  if (ShowTimeLeft() > 0 || offerType == OfferType::Trail) return;
  Expire();
  SetActive(false);
  Notify(ObserverNameEvent::UPDATE_OFFER);
}

void TemplateOfferShopItem::OnIconClicked() {
  switch (offerType) {
    case OfferType::Trail:
      return;
    case OfferType::HeadStart:
      return Screens()->ShowUI(
          UIIndex::UIOfferHeadStart,
          UIOfferHeadStartParam{.idCharacter = idCharacter, .indexOffer = indexOffer, .templateOfferShopItem = this});
    case OfferType::MegaSale:
      return OpenMegaSale({.indexOffer = indexOffer, .templateOfferShopItem = this});
    case OfferType::StarterPack:
      return OpenStarterPack({.indexOffer = indexOffer, .templateOfferShopItem = this});
    case OfferType::SpecialOffer:
      return Screens()->ShowUI(UIIndex::UISpecialOfferCard,
                               UISpecialOfferCardParam{.indexOffer = indexOffer, .templateOfferShopItem = this});
    case OfferType::FutureCard:
      return Screens()->ShowUI(UIIndex::UIOfferFutureCard,
                               UIFutureCardOfferCardParam{.indexOffer = indexOffer, .templateOfferShopItem = this});
  }
}

}  // namespace qv
