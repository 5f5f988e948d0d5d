#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "game/data/tables/IAPConfigs.h"
#include "game/framework/Singleton.h"

namespace qv {

class IIAPPurchaseEvent {
 public:
  virtual void OnItemPurchased(bool success, const std::string& itemID) = 0;

 protected:
  ~IIAPPurchaseEvent() = default;
};

/// Everything sold for money is bought through this hub. A card or popup that sells derives from `Seller`.
class IAPManager : public SingletonMono<IAPManager> {
 public:
  /// Of the latest request.
  std::string currentPurchasedItemID;
  IAPType currentIAPType = IAPType::NA;

  void Awake() override;

  template <std::derived_from<IIAPPurchaseEvent> T>
  static void AddObserves(T* observer) {
    if (IAPManager* hub = Instance()) hub->onItemPurchased.AddListener({observer, &T::OnItemPurchased});
  }
  template <std::derived_from<IIAPPurchaseEvent> T>
  static void RemoveObserves(T* observer) {
    if (IAPManager* hub = Find()) hub->onItemPurchased.RemoveListener({observer, &T::OnItemPurchased});
  }

  /// Opens the waiting popup and asks the store. `itemID` is a product id, or else the name of a catalogue key.
  void Purchase(const std::string& itemID, bool isIAPID = true);
  /// Whether a request still waits for its result.
  bool IsPurchasing() const { return openRequests_ > 0; }
  /// Tells the waiting popup, whoever claims the result, and then every observer.
  void ItemPurchasedResult(bool success, const std::string& iapID);

  /// The store's price text, or else the catalogue's.
  std::string GetPrice(std::string_view id) const;
  std::string GetDefaultPrice(std::string_view id) const;
  static std::string ToPriceFormatString(float price, IAPPriceFormat format);

  const IAPConfigs* GetConfigs() const { return configs; }
  /// Both take the name of a catalogue key, and are empty for an unknown one.
  std::string GetID(std::string_view id) const;
  std::string GetSaleID(std::string_view id) const;
  /// A sale variant is of its product's kind.
  IAPType GetIapType(std::string_view id) const;

 private:
  void OnStoreAnswered(bool success, const std::string& iapID);

  const IAPConfigs* configs = IAPConfigs::Instance();
  Event<bool, const std::string&> onItemPurchased;
  int openRequests_ = 0;
};

}  // namespace qv
