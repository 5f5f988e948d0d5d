#include "game/shop/offers/bundles/BundlePopups.h"

#include <array>

#include "engine/assets/Sprite.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/cards/claimed/CardItemClaimed.h"
#include "game/cards/claimed/SlotCardClaimedItem.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/ShopParams.h"
#include "game/services/attribution/AttributionEventName.h"
#include "game/shop/offers/OfferIcons.h"
#include "game/shop/offers/OfferPieces.h"
#include "game/shop/offers/TemplateOfferShopItem.h"
#include "game/shop/offers/bundles/SaleItems.h"

namespace qv {
namespace {

constexpr float kPairSpacing = 50;
constexpr float kSpacing = 20;
constexpr float kStarterCellScale = 0.9f;
constexpr std::array kSaleTokens{AttributionEventName::purchase_sale_1, AttributionEventName::purchase_sale_2,
                                 AttributionEventName::purchase_sale_3, AttributionEventName::purchase_sale_4};

}  // namespace

void BundlePopup::ShowItems(const std::vector<SaleItemData>& items, float cellScale) {
  lsItemSaleDatas = items;
  transContent->DestroyChildren();
  for (const SaleItemData& item : items) {
    Node& cell = *(item.isCard ? goTemplateCard : goTemplateItem)->Clone(transContent);
    cell.SetActive(true);
    cell.SetLocalScale(cellScale);
    const Reward reward = RewardOf(item);
    if (item.isCard) {
      SlotCardClaimedItem& card = *cell.GetInChildren<SlotCardClaimedItem>();
      card.OnSetupCardClaimedItem(reward.id, reward.amount, /*isUIClaimed=*/false);
      card.EnableTabNew(false);
    } else {
      cell.GetInChildren<CardItemClaimed>()->OnSetup(reward.id, reward.amount);
    }
  }
  const SaleItemData* star = FindBy(items, &SaleItemData::isCard, true);
  if (const Sprite* figure = star ? Sprite::Find("figure_" + star->idItem) : nullptr) imgCover->SetSprite(figure);
}

void BundlePopup::ClaimReward() { Manager()->ShowUI(UIIndex::UIClaimed, GrantSaleItems(lsItemSaleDatas, offerType)); }

void UIOfferMegaSale::OnSetUp(const UIParamRef& param) {
  const auto opening = param.OrDefault<UIOfferMegaSaleParam>();
  const auto offer = CurrentSave().GetMegaSaleDataByIndex(opening->indexOffer);
  if (!offer) {
    Log::Error("mega sale null");
    return OnCloseClick();
  }
  SetOpener(opening->indexOffer, opening->megaSaleIconItem, opening->templateOfferShopItem);
  indexMegaSale = offer->indexMegaSale;
  imgBG->SetSprite(HueSprite("banner", OfferHue(indexMegaSale)));
  ShowItems(opening->lsItemSaleDatas, 1);
  transContent->Get<LayoutGroup>()->EditSettings().gap =
      Vec2(transContent->ChildCount() == 2 ? kPairSpacing : kSpacing);
  SetProduct(opening->productID);
  LogPrompt(Events().item);
  Present(OfferType::MegaSale, offer->countdown);
}

OfferEvents UIOfferMegaSale::Events() const {
  return {.item = fmt::format("sale{}", indexMegaSale),
          .iapId = fmt::format("sale_{}", indexMegaSale),
          .soldItem = fmt::format("sale{}", indexMegaSale + 1),
          .soldEvent = fmt::format("purchase_sale_{}", indexMegaSale + 1),
          .revenueToken = HasIndex(kSaleTokens, indexMegaSale) ? kSaleTokens[indexMegaSale] : kSaleTokens.back()};
}

void UIOfferStarterPack::OnSetUp(const UIParamRef& param) {
  const auto opening = param.OrDefault<UIOfferStarterPackParam>();
  const auto offer = CurrentSave().GetStarterPackOfferDataByIndex(opening->indexOffer);
  if (!offer) {
    Log::Error("Starter pack null");
    return OnCloseClick();
  }
  SetOpener(opening->indexOffer, opening->starterPackIconItem, opening->templateOfferShopItem);
  ShowItems(opening->lsItemSaleDatas, kStarterCellScale);
  SetProduct(opening->productID);
  LogPrompt(Events().item);
  Present(OfferType::StarterPack, offer->countdown);
}

OfferEvents UIOfferStarterPack::Events() const {
  return {.item = "starter_pack",
          .iapId = "starter_pack",
          .soldEvent = "purchase_starter",
          .revenueToken = AttributionEventName::purchase_starter};
}

}  // namespace qv
