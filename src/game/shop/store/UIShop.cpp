/*
 * Runs the shop screen: it hands each card its table row, rebuilds the offer entries, shows
 * whether ad removal is owned and glides the list to a requested section. OnSetUp refreshes
 * everything but the gem cards, which OnInit sets up, and then schedules a scroll if it was given
 * a UIShopParam. The offer entries and the ad-removal promo share one heading, so a change to
 * either ends in ShowOfferTitle. The methods rely on the node lists that the view fills, above all
 * on the order of lsRectTarget.
 */
#include "game/shop/store/UIShop.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/cards/packs/PackGachaItem.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/DirectionQuestEnum.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/data/tables/ConfigItem.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/analytics/TDAnalytic.h"
#include "game/services/attribution/AttributionEventName.h"
#include "game/services/attribution/AttributionInit.h"
#include "game/services/purchases/PriceTag.h"
#include "game/shop/coins/ShopCoinItem.h"
#include "game/shop/removeads/RemoveAdsItem.h"
#include "game/shop/store/IAPItem.h"
#include "game/shop/store/ShopOffers.h"
#include "game/shop/tickets/ShopAdTicketItem.h"

namespace qv {
namespace {

constexpr double kScrollDelay = 0.2;
constexpr float kScrollSeconds = 0.5f;

const Sprite* ItemSprite(std::string_view id) {
  return Sprite::Find(ConfigItem::Instance()->GetItemGameDataById(id).spriteItem);
}

}  // namespace

UIShop* UIShop::FindVisible() {
  const ScreenManager* screens = Screens();
  // With no screen manager the answer is null too, so callers need just the one check.
  return screens ? screens->FindUIVisible<UIShop>(UIIndex::UIShop) : nullptr;
}

void UIShop::Awake() { Listen(this, ObserverNameEvent::UPDATE_OFFER, &UIShop::UpdateOfferCallback); }

void UIShop::OnInit() {
  for (int index = 0; index < Count(lsIAPItems); ++index) lsIAPItems[index]->OnSetupIAPItem(index);
}

void UIShop::OnSetUp(const UIParamRef& param) {
  // Row 0 of the coin table is the free coins'.
  for (int index = 0; index < Count(lsShopCoinItems); ++index) lsShopCoinItems[index]->OnSetupItem(index + 1);
  for (int index = 0; index < Count(lsPackGachaItems); ++index) lsPackGachaItems[index]->OnSetup(index);
  for (int index = 0; index < Count(lsShopAdTicketItems); ++index) lsShopAdTicketItems[index]->OnSetup(index);
  SetUpAds();
  UpdateOfferCallback();
  // Must be set before UpdateStatusRemoveAds, which shows this product's price. OnItemPurchased
  // later compares bought products with it.
  productIDRemoveAds = ConfigIAP::Instance()->GetOfferIAPDataByIndex(OfferIndex::RemoveAds).lsProductIDs.at(0);
  UpdateStatusRemoveAds();

  // Drops a scroll still waiting from an earlier set-up. AutoScroll reads uiShopParam without a
  // null check, so it must not run after a set-up that leaves the parameter null.
  CancelCalls(this);
  uiShopParam = param.As<UIShopParam>();
  // Opened without a shop parameter, the list keeps the offset it had.
  if (!uiShopParam) return;
  scrollRect->SetOffset(0);
  CallAfter(kScrollDelay, {this, [this] { AutoScroll(); }});
}

void UIShop::OnCloseClick() {
  EnableMenuBar(true);
  Hide();
  // As a tab, the shop has no screen under it.
  BarControl* bar = BarControl::Find();
  if (bar && bar->tabIndex == TabIndex::ShopTab) bar->OnMainmenuClicked();
}

void UIShop::UpdateOfferCallback() {
  TDAnalytic::TrackIapPrompt("gem", "shop");
  transContentOffer->DestroyChildren();
  for (const UnifiedOffer& offer : CollectLiveOffers(CurrentSave())) CreateOfferEntry(offer, *transContentOffer);
  // Counts the entries, so it has to come after they are created.
  ShowOfferTitle();
}

// Ad removal appears in two places: a priced button among the extras and a promo under the offers.
// Once owned, the button stays but is disabled and reads "Purchased", while the promo disappears.
void UIShop::UpdateStatusRemoveAds() {
  const bool isOwned = CurrentSave().isRemoveAds;
  btnRemoveAds->interactable = !isOwned;
  if (isOwned) {
    txtRemoveAds->SetText("Purchased");
  } else {
    PriceTag::Show(*txtRemoveAds, productIDRemoveAds);
  }
  goOfferRemoveAds->SetActive(!isOwned);
  ShowOfferTitle();
}

// The heading also covers the ad-removal promo. With no live offers it stays as long as that promo
// is active; with neither, it is hidden.
void UIShop::ShowOfferTitle() {
  const bool hasEntries = transContentOffer->ChildCount() > 0;
  transContentOffer->SetActive(hasEntries);
  goTitleOffer->SetActive(hasEntries || goOfferRemoveAds->IsActive());
}

void UIShop::OnItemPurchased(bool success, const std::string& itemID) {
  // Results for other products arrive here too and are ignored, as are failed purchases.
  if (!success || itemID != productIDRemoveAds) return;
  TrackAttributionEvent(AttributionEventName::vx_iap);
  GrantRemoveAds(itemID);
  GameSaveManager::Save();
}

void UIShop::OnRemoveAdsClicked() { Manager()->ShowUI(UIIndex::UIRemoveAds); }

void UIShop::OnSubscriptionClicked() { Manager()->ShowUI(UIIndex::UISubscription); }

void UIShop::ShowMegaSaleClicked() {
  UIPackMegaSaleParam bundle;
  bundle.lsSlotSaleShopItemDatas = {{.number = 100, .spriteItem = ItemSprite("Gem")},
                                    {.number = 3, .spriteItem = ItemSprite("CardRare")},
                                    {.number = 1, .spriteItem = CardSprite("Ovy_34_SR1"), .isChar = true}};
  Manager()->ShowUI(UIIndex::UIPackMegaSale, bundle);
}

// The quest's section is tried first, then the one in the parameter. ShopDirectionEnum::COUNT
// names no section and makes ScrollTo return at once, so with that value the quest's glide stands.
void UIShop::AutoScroll() {
  const DirectionQuestEnum quest = uiShopParam->directionQuestEnum;
  if (quest == DirectionQuestEnum::Shop_Treasure || quest == DirectionQuestEnum::Shop_Coin) {
    ScrollTo(ShopDirectionEnum::AdsCoin);
  } else if (quest == DirectionQuestEnum::Shop_Pack) {
    ScrollTo(ShopDirectionEnum::ShopPack);
  }
  // A section that the record names replaces the quest's.
  ScrollTo(uiShopParam->shopDirectionEnum);
}

// EnsureVisibility moves no further than it must from the current offset. Starting from 0 makes
// the list end in the same place wherever the player had scrolled before.
void UIShop::AutoScroll(ShopDirectionEnum direction) {
  scrollRect->SetOffset(0);
  ScrollTo(direction);
}

void UIShop::ScrollTo(ShopDirectionEnum direction) {
  switch (direction) {
    case ShopDirectionEnum::ShopPack:
      return EnsureVisibility(kPacksAndAds, 0);
    case ShopDirectionEnum::AdsCoin:
      return EnsureVisibility(kPacksAndAds, -kSpareUnderAds);
    case ShopDirectionEnum::ShopGem:
      return EnsureVisibility(kGems, 0);
    case ShopDirectionEnum::ShopCoin:
      return EnsureVisibility(kCoins, 0);
    case ShopDirectionEnum::ShopAdTicket:
      return EnsureVisibility(kTickets, 0);
    case ShopDirectionEnum::COUNT:
      return;
  }
}

// Glides the least distance that brings the section into view. Take a view 1000 long, a content
// top at 1000 and a section from 200 down to -600: topAligned is 800 and bottomAligned 600. An
// offset of 0 glides to 600, 700 stays, and 900 goes back to 800. Padding widens the section at
// both ends and a negative value narrows it: -350 would turn the two limits into 1150 and 250.
void UIShop::EnsureVisibility(Section section, float padding) {
  const Rect target = lsRectTarget.at(section)->Rect().WorldRect();
  const float contentTop = scrollRect->content->Rect().WorldRect().max.y;
  // The offsets at which the section's top meets the view's top, and its bottom the view's bottom.
  const float topAligned = contentTop - target.max.y - padding;
  const float bottomAligned = contentTop - target.min.y + padding - scrollRect->ViewLength();
  const float offset = scrollRect->Offset();
  scrollRect->GlideTo(offset > topAligned ? topAligned : std::max(offset, bottomAligned), kScrollSeconds);
}

}  // namespace qv
