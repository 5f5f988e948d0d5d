/*
 * Sells a product that ends the ad breaks, and carries out what the sale brings. A tap goes
 * through Buy; success comes back to OnPurchaseSucceeded, which sets the flag by way of
 * GrantRemoveAds, pays the extra reward and hides the popup. RestoreRemoveAds uses the same grant
 * for an earlier purchase, with no popup involved.
 */
#include "game/shop/removeads/RemoveAdsItem.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/Reward.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/hub/UIMainMenu.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/attribution/AttributionEventName.h"
#include "game/services/purchases/PriceTag.h"
#include "game/shop/store/UIShop.h"

namespace qv {
namespace {

constexpr auto kItem = "remove_ads";

}  // namespace

void RemoveAdsItem::OnSetup(const IAPRemoveAds& entry) {
  productID = entry.productID;
  dataReward = entry.reward;
  const std::vector<Reward> rewards = ParseRewards(dataReward);
  for (int index = 0; index < Count(lsTxtRewards); ++index) {
    // A line past the last part of the reward gets a default Reward instead of reading beyond the
    // list. A part of 500 coins reads "+500 Coins".
    const Reward reward = HasIndex(rewards, index) ? rewards[index] : Reward{};
    const bool isCoins = reward.Kind() == RewardKind::Coin;
    lsGoRewards[index]->SetActive(reward.amount != 0 && (isCoins || reward.Kind() == RewardKind::AdTicket));
    lsImgRewards[index]->SetSprite(isCoins ? "coin" : "ticket");
    lsTxtRewards[index]->SetText("+" + std::to_string(reward.amount) + (isCoins ? " Coins" : " Tickets"));
  }
  PriceTag::Show(*txtPrice, productID);
}

void RemoveAdsItem::OnRemoveAdsClicked() {
  // The click is logged only when Buy returns true.
  if (Buy(productID)) LogPurchaseClick(kItem, "popup");
}

void RemoveAdsItem::OnPurchaseSucceeded(const std::string& itemID) {
  GrantRemoveAds(itemID);
  // UIRemoveAds turned the menu bar off, so both branches have to bring it back; with a reward,
  // that is left to ClaimReward.
  if (dataReward.empty()) {
    EnableMenuBar(true);
  } else {
    CurrentSave().ClaimReward(Split(dataReward, '-'), /*isEnableTopBar=*/true, /*isShowUIClaim=*/true);
  }
  Screens()->HideUI(UIIndex::UIRemoveAds);
}

void GrantRemoveAds(const std::string& productID) {
  LogPurchaseRevenue(AttributionEventName::purchase_remove_ad, ConfigIAP::Instance()->GetPriceByProductID(productID));
  // The flag goes in before the shop and the hub refresh, so that they can find the new state.
  CurrentSave().SetRemoveAds(true);
  LogItemBought(kItem, "shop");
  LogPurchaseSucceeded(kItem, productID);
  LogPlainEvent(CloudAttributionEventName::purchase_remove_ad);
  if (UIShop* shop = UIShop::FindVisible()) shop->UpdateStatusRemoveAds();
  if (UIMainMenu* hub = UIMainMenu::FindVisible()) hub->UpdateStatusRemoveAds();
}

bool RestoreRemoveAds(const std::string& productID) {
  // The product may come from the remote list, from the shop's own offer or from both. Only a list
  // entry carries a reward, so a product known to the shop alone just ends the ads. An unknown one
  // leaves the save untouched.
  const std::vector<IAPRemoveAds>& entries = RemoteConfigManager::configIAPRemoveAds.IAPRemoveAds;
  const auto entry = std::ranges::find(entries, productID, &IAPRemoveAds::productID);
  const bool isSoldInShop =
      Contains(ConfigIAP::Instance()->GetOfferIAPDataByIndex(OfferIndex::RemoveAds).lsProductIDs, productID);
  if (entry == entries.end() && !isSoldInShop) return false;
  GrantRemoveAds(productID);
  if (entry != entries.end() && !entry->reward.empty()) {
    CurrentSave().ClaimReward(Split(entry->reward, '-'), /*isEnableTopBar=*/false, /*isShowUIClaim=*/false);
  }
  return true;
}

}  // namespace qv
