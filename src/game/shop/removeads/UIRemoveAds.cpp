/*
 * Fills the popup's cards from the remote list, and keeps the menu bar off until the popup is
 * closed or a purchase succeeds.
 */
#include "game/shop/removeads/UIRemoveAds.h"

#include "engine/core/Lists.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/removeads/RemoveAdsItem.h"
#include "game/shop/store/UIShop.h"

namespace qv {

void UIRemoveAds::OnSetUp(const UIParamRef& /*param*/) {
  // The origin of the prompt is told by whether the shop is visible at this moment.
  LogPurchasePrompt("remove_ads", UIShop::FindVisible() ? "shop" : "icon");
  const std::vector<IAPRemoveAds>& entries = RemoteConfigManager::configIAPRemoveAds.IAPRemoveAds;
  // With one entry and two cards, the second card is hidden; entries beyond the cards are not
  // shown.
  for (int index = 0; index < Count(lsRemoveAdsItems); ++index) {
    const bool isListed = HasIndex(entries, index);
    lsRemoveAdsItems[index]->SetActive(isListed);
    if (isListed) lsRemoveAdsItems[index]->OnSetup(entries[index]);
  }
  EnableMenuBar(false);
}

void UIRemoveAds::OnCloseClick() {
  EnableMenuBar(true);
  Release();
}

}  // namespace qv
