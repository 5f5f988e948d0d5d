#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/IAPConfigs.h"
#include "game/framework/Singleton.h"
#include "platform/store/AppStore.h"

namespace qv {

class IIAPPurchaseEvent {
 public:
  virtual void OnItemPurchased(bool success, const std::string& itemID) = 0;

 protected:
  ~IIAPPurchaseEvent() = default;
};

/// Everything sold for money is bought through this hub. A card or popup that sells derives from `Seller`.
///
/// A paid transaction stays open in the store until the save that holds what it bought would outlive a power cut. One
/// that an earlier run left open is delivered again at the start, and granted by a `Restorer` unless the save says it
/// was granted already, when it is only finished. The settings keep the same note for a save that has lost its own.
class IAPManager : public SingletonMono<IAPManager> {
 public:
  /// Grants what a product buys where no seller is there to do it. False for a product that it does not know.
  using Restorer = bool (*)(const std::string& productID);

  /// Of the latest request.
  std::string currentPurchasedItemID;
  IAPType currentIAPType = IAPType::NA;

  void Awake() override;
  void Update() override;

  /// Once for each kind of product, before the first start.
  static void AddRestorer(Restorer restorer);
  /// False while the save cannot be written, when nothing is sold: a payment would be lost with its goods.
  static bool CanSell();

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
  /// Whether the latest result was the player's no rather than a failure.
  bool WasCancelled() const { return isCancelled_; }
  /// Tells the waiting popup, whoever claims the result, and then every observer.
  void ItemPurchasedResult(bool success, const std::string& iapID);
  /// Said by whoever grants the result being announced, before granting and saving: the transaction is noted in the
  /// save with the goods, and finished once that save is durable.
  void NoteGranted();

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
  void OnStoreAnswered(bool success, const StoreTransaction& transaction);
  void OnUnfinished(const AppStore::Transactions& open);
  void DeliverAgain(const AppStore::Transactions& open);
  /// Finishes the granted transactions once the save that holds them would outlive a power cut.
  void FinishSaved();

  struct Finishing {
    std::string id;
    /// The save's change that holds its goods, once one is written.
    std::optional<uint64_t> savedIn;
  };

  const IAPConfigs* configs = IAPConfigs::Instance();
  Event<bool, const std::string&> onItemPurchased;
  int openRequests_ = 0;
  bool isCancelled_ = false;
  /// The paid transaction whose result is being announced, until someone grants it.
  std::optional<StoreTransaction> announced_;
  std::vector<Finishing> finishing_;
  /// What the store left open, until the save has loaded.
  std::optional<AppStore::Transactions> unfinished_;
};

}  // namespace qv
