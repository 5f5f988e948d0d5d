/*
 * Ties the shop's screen indexes to the functions that build their views, and hands IAPManager the
 * functions that restore purchases.
 */
#include "game/shop/ShopScreens.h"

#include "game/framework/screens/ScreenTemplate.h"
#include "game/services/purchases/IAPManager.h"
#include "game/shop/coins/UICoinConfirmation.h"
#include "game/shop/offers/OfferRestore.h"
#include "game/shop/promos/UIPackMegaSale.h"
#include "game/shop/promos/UIRating.h"
#include "game/shop/promos/UISubscription.h"
#include "game/shop/removeads/RemoveAdsItem.h"
#include "game/shop/removeads/UIRemoveAds.h"
#include "game/shop/store/IAPItem.h"
#include "game/shop/store/UIShop.h"
#include "game/shop/tickets/ShopAdTicketItem.h"

namespace qv {

// Has to run before the first ShowUI with one of these indexes; ShopCoinItem, for one, opens
// UICoinConfirmation by its index alone and knows nothing of the view behind it. A new shop screen
// needs its own line here.
void RegisterShopScreens() {
  RegisterScreen(UIIndex::UICoinConfirmation, CoinConfirmationView);
  RegisterScreen(UIIndex::UIPackMegaSale, PackMegaSaleView);
  RegisterScreen(UIIndex::UIRating, RatingView);
  RegisterScreen(UIIndex::UIRemoveAds, RemoveAdsView);
  RegisterScreen(UIIndex::UIShop, ShopView);
  RegisterScreen(UIIndex::UISubscription, SubscriptionView);
  RegisterScreen(UIIndex::UISubscriptionDetail, SubscriptionDetailView);
  // What an earlier run was paid for and did not save.
  IAPManager::AddRestorer(&RestoreGemPack);
  IAPManager::AddRestorer(&RestoreTicketPack);
  IAPManager::AddRestorer(&RestoreRemoveAds);
  IAPManager::AddRestorer(&RestoreOffer);
}

}  // namespace qv
