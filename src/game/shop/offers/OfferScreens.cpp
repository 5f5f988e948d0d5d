#include "game/shop/offers/OfferScreens.h"

#include "game/framework/screens/ScreenTemplate.h"
#include "game/shop/offers/OfferIconViews.h"
#include "game/shop/offers/bundles/BundlePopups.h"
#include "game/shop/offers/cards/CardOfferPopups.h"
#include "game/shop/offers/headstart/UIOfferHeadStart.h"
#include "game/shop/offers/trail/TrailPopups.h"

namespace qv {

void RegisterOfferScreens() {
  RegisterOfferIcons();
  RegisterScreen(UIIndex::UIOfferHeadStart, HeadStartView);
  RegisterScreen(UIIndex::UIOfferMegaSale, MegaSaleView);
  RegisterScreen(UIIndex::UIOfferStarterPack, StarterPackView);
  RegisterScreen(UIIndex::UISpecialOfferCard, SpecialOfferCardView);
  RegisterScreen(UIIndex::UIOfferFutureCard, FutureCardView);
  RegisterScreen(UIIndex::UIOfferAdTrail, AdTrailView);
  RegisterScreen(UIIndex::UIOfferIAPTrail, IAPTrailView);
}

}  // namespace qv
