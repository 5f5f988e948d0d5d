#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/NodeSpec.h"
#include "game/framework/screens/BaseUI.h"
#include "game/framework/screens/ShopParams.h"
#include "game/services/purchases/IAPManager.h"

namespace qv {

class Button;
class IAPItem;
class Image;
class Label;
class PackGachaItem;
class ScrollView;
class ShopAdTicketItem;
class ShopCoinItem;
class Slider;

/// The Shop tab: one scroll list of offers, packs, rewarded ads and currencies.
class UIShop : public BaseUI, public IIAPPurchaseEvent {
 public:
  /// Positions in `lsRectTarget`.
  enum Section { kPacksAndAds, kGems, kCoins, kTickets };
  /// The first section's rectangle reaches this far below its ads, and a scroll to the ads stops this much short.
  static constexpr float kSpareUnderAds = 350;

  /// Null unless it is on screen.
  static UIShop* FindVisible();

  void Awake() override;
  void OnEnable() override { IAPManager::AddObserves(this); }
  void OnDisable() override { IAPManager::RemoveObserves(this); }
  void Update() override;

  void OnInit() override;
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;
  void OnItemPurchased(bool success, const std::string& itemID) override;

  /// Starts from the list's top.
  void AutoScroll(ShopDirectionEnum direction);
  /// Rebuilds the offer entries from the save.
  void UpdateOfferCallback();
  void UpdateStatusRemoveAds();
  void UpdateGemAdsText() { UpdateCountdown(); }

  void OnFreeGemClicked();
  void TreasureHoursCoinClicked();
  void OnRemoveAdsClicked();
  void OnSubscriptionClicked();
  void OnTryFreeClicked() { OnSubscriptionClicked(); }
  void ShowMegaSaleClicked();

  std::vector<Ref<IAPItem>> lsIAPItems;
  std::vector<Ref<ShopCoinItem>> lsShopCoinItems;
  std::vector<Ref<PackGachaItem>> lsPackGachaItems;
  std::vector<Ref<ShopAdTicketItem>> lsShopAdTicketItems;

  // The treasure hoard.
  Ref<Label> txtGemAds, txtProgressAdsShop;
  Ref<Slider> sliderAdsShop;
  Ref<Image> imgHourCurrency;

  // The free coins.
  Ref<Node> goAds, goCountdown;
  Ref<Label> txtCountdown, txtFreeCoin;
  Ref<Button> btnFree;
  Ref<Image> imgAdCurrency;

  Ref<Node> goTitleOffer, goOfferRemoveAds, transContentOffer;
  Ref<Button> btnRemoveAds;
  Ref<Label> txtRemoveAds;
  Ref<ScrollView> scrollRect;
  std::vector<Ref<Node>> lsRectTarget;

 private:
  void SetUpAds();
  void UpdateCountdown();
  void UpdateAdsShopInfo();
  void PayFreeCoins();
  void PayTreasure();
  void ShowOfferTitle();
  void AutoScroll();
  void ScrollTo(ShopDirectionEnum direction);
  void EnsureVisibility(Section section, float padding);

  std::shared_ptr<UIShopParam> uiShopParam;
  std::string productIDRemoveAds;
  bool isCountdown = false;
};

NodeSpec ShopView(UIShop& ui);

}  // namespace qv
