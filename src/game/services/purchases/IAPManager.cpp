#include "game/services/purchases/IAPManager.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/ScreenManager.h"
#include "platform/Platform.h"
#include "platform/store/AppStore.h"

namespace qv {
namespace {

constexpr float kUnknownPrice = 0.99f;

void RestartWaitingPopup() {
  ScreenManager& screens = *Screens();
  screens.HideUI(screens.FindUIVisible(UIIndex::UIPurchase));
  screens.ShowUI(UIIndex::UIPurchase);
}

}  // namespace

void IAPManager::Awake() {
  if (Find() != this) return GetNode()->Destroy();
  Scenes::KeepAcrossLoads(GetNode());
  std::vector<StoreProduct> products;
  for (const IAPConfigs::Entry& entry : configs->Entries()) {
    const IAPProductInfo& info = *entry.product;
    products.push_back({.id = info.ID, .title = info.Name, .icon = info.Icon, .price = info.Price});
  }
  Platform::Get().Store().Initialize(std::move(products));
}

void IAPManager::Purchase(const std::string& itemID, bool isIAPID) {
  RestartWaitingPopup();
  Log::Info("Purchase: {}", itemID);
  currentPurchasedItemID = isIAPID ? itemID : GetID(itemID);
  currentIAPType = GetIapType(currentPurchasedItemID);
  ++openRequests_;
  Platform::Get().Store().Purchase(currentPurchasedItemID, {this, &IAPManager::OnStoreAnswered});
}

void IAPManager::OnStoreAnswered(bool success, const std::string& iapID) {
  --openRequests_;
  ItemPurchasedResult(success, iapID);
}

void IAPManager::ItemPurchasedResult(bool success, const std::string& iapID) {
  Log::Info("ItemPurchasedResult: {} {}", FormatBool(success), iapID);
  Notify(ObserverNameEvent::PURCHASE_RESULT, success);
  onItemPurchased.Invoke(success, iapID);
}

std::string IAPManager::GetPrice(std::string_view id) const {
  const StoreProduct* product = Platform::Get().Store().FindProduct(id);
  return product && !product->localizedPrice.empty() ? product->localizedPrice : GetDefaultPrice(id);
}

std::string IAPManager::GetDefaultPrice(std::string_view id) const {
  const IAPProductInfo* product = configs->GetData(id);
  return ToPriceFormatString(product ? product->Price : kUnknownPrice, IAPPriceFormat::Dollar);
}

std::string IAPManager::ToPriceFormatString(float price, IAPPriceFormat /*format*/) {
  return "$" + FormatShortest(price);
}

std::string IAPManager::GetID(std::string_view id) const {
  const IAPProductInfo* product = configs->GetDataByKey(id);
  return product ? product->ID : "";
}

std::string IAPManager::GetSaleID(std::string_view id) const {
  const IAPProductInfo* product = configs->GetDataByKey(id);
  return product ? product->SaleID : "";
}

IAPType IAPManager::GetIapType(std::string_view id) const {
  if (id.empty()) return IAPType::NA;
  for (const IAPConfigs::Entry& entry : configs->Entries()) {
    if (entry.product->ID == id || entry.product->SaleID == id) return entry.type;
  }
  return IAPType::NA;
}

}  // namespace qv
