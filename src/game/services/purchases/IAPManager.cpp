/*
 * Carries a payment from the store to the goods, and finishes it at the store only when the save
 * that records it is on disk. The transaction sits in `announced_` while `ItemPurchasedResult`
 * tells the listeners; whoever gives the goods calls `NoteGranted`, which notes the id in the save
 * and queues it in `finishing_`. `FinishSaved`, called every frame, waits for the disk.
 * Transactions left open by an earlier run take the same path through `DeliverAgain`, where
 * restorers may claim them too.
 */
#include "game/services/purchases/IAPManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/Observer.h"
#include "game/framework/Spending.h"
#include "game/framework/screens/ScreenManager.h"
#include "platform/Platform.h"
#include "platform/settings/SettingsStore.h"
#include "platform/store/AppStore.h"

namespace qv {
namespace {

constexpr float kUnknownPrice = 0.99f;
/// The save remembers the ids of this many of the latest transactions that it granted, far more than can be open.
constexpr size_t kKeptGrants = 64;
/// The settings keep a second such note, of the grants whose save is safe on disk, for a start that finds the save's
/// group of offers, which holds its note, lost with its copies: the goods may have outlasted it.
constexpr std::string_view kGrantedKey = "GrantedTransactions";
constexpr std::string_view kNoteGroup = "Offer";
constexpr std::string_view kIdSeparator = " ";

/// Adds the id to the latest, once.
bool Keep(std::vector<std::string>& granted, const std::string& id) {
  if (Contains(granted, id)) return false;
  granted.push_back(id);
  // Drops the oldest, which stand in front: of 65 ids, the first goes.
  if (granted.size() > kKeptGrants) granted.erase(granted.begin(), granted.end() - kKeptGrants);
  return true;
}

std::vector<std::string> GrantedInSettings() {
  std::vector<std::string> ids = Split(Platform::Get().Settings().GetString(kGrantedKey), kIdSeparator[0]);
  // Drops empty pieces, so that none counts as an id.
  std::erase(ids, "");
  return ids;
}

void NoteInSettings(const std::string& id) {
  std::vector<std::string> ids = GrantedInSettings();
  if (Keep(ids, id)) Platform::Get().Settings().SetString(kGrantedKey, Join(ids, kIdSeparator));
}

// Built on first use, so a restorer can be added before any manager exists.
std::vector<IAPManager::Restorer>& Restorers() {
  static std::vector<IAPManager::Restorer> restorers;
  return restorers;
}

void RestartWaitingPopup() {
  ScreenManager& screens = *Screens();
  screens.HideUI(screens.FindUIVisible(UIIndex::UIPurchase));
  screens.ShowUI(UIIndex::UIPurchase);
}

}  // namespace

void IAPManager::Awake() {
  // A second instance removes itself before it reaches the store, so it does not initialize the
  // store again.
  if (Find() != this) return GetNode()->Destroy();
  Scenes::KeepAcrossLoads(GetNode());
  std::vector<StoreProduct> products;
  for (const IAPConfigs::Entry& entry : configs->Entries()) {
    const IAPProductInfo& info = *entry.product;
    products.push_back({.id = info.ID, .title = info.Name, .icon = info.Icon, .price = info.Price});
  }
  Platform::Get().Store().Initialize(std::move(products), {this, &IAPManager::OnUnfinished});
}

void IAPManager::Update() {
  // The store may report before the save is loaded, so the list waits here. It is emptied as it is
  // taken, and so is delivered once.
  if (unfinished_ && GameSaveManager::CurrentSave) DeliverAgain(*std::exchange(unfinished_, std::nullopt));
  FinishSaved();
}

void IAPManager::AddRestorer(Restorer restorer) {
  if (!Contains(Restorers(), restorer)) Restorers().push_back(restorer);
}

// While the save cannot be written, a purchase could not be recorded, and none should begin.
bool IAPManager::CanSell() { return GameSaveManager::Trouble() == WriteFault::None; }

void IAPManager::Purchase(const std::string& itemID, bool isIAPID) {
  NoteSpending("money");
  RestartWaitingPopup();
  Log::Info("Purchase: {}", itemID);
  // A key that the configuration lacks gives an empty id, and with it the type `NA`.
  currentPurchasedItemID = isIAPID ? itemID : GetID(itemID);
  currentIAPType = GetIapType(currentPurchasedItemID);
  // Counted before the call, so the number is right even if the answer comes during it.
  ++openRequests_;
  Platform::Get().Store().Purchase(currentPurchasedItemID, {this, &IAPManager::OnStoreAnswered});
}

void IAPManager::OnStoreAnswered(bool success, const StoreTransaction& transaction) {
  --openRequests_;
  isCancelled_ = transaction.isCancelled;
  // Must be set before the listeners run, since `NoteGranted` reads it. A failed purchase
  // announces nothing, so nothing can be noted for it.
  if (success) announced_ = transaction;
  ItemPurchasedResult(success, transaction.productID);
  // Unclaimed, it stays open, and the next start grants it.
  if (std::exchange(announced_, std::nullopt)) Log::Warning("No seller took the payment for {}", transaction.productID);
  FinishSaved();
}

void IAPManager::OnUnfinished(const AppStore::Transactions& open) { unfinished_ = open; }

void IAPManager::DeliverAgain(const AppStore::Transactions& open) {
  GameSave& save = CurrentSave();
  bool isChanged = false;
  if (Contains(GameSaveManager::Unreadable(), kNoteGroup)) {
    // Merged before the loop that checks against them, or goods that outlasted their note would be
    // granted twice. `|=` evaluates its right side every time; a short-circuiting `||` would skip
    // ids after the first new one.
    for (const std::string& id : GrantedInSettings()) isChanged |= Keep(save.lsGrantedTransactionIds, id);
  }
  for (const StoreTransaction& transaction : open) {
    if (Contains(save.lsGrantedTransactionIds, transaction.id)) {
      // Its goods were saved before the store heard of it; a record taken back from an older copy says so too.
      finishing_.push_back({.id = transaction.id});
      continue;
    }
    Log::Info("Delivered again: {}", transaction.productID);
    announced_ = transaction;
    ItemPurchasedResult(true, transaction.productID);
    for (Restorer restorer : Restorers()) {
      // Listeners had the first chance. The first restorer to return true claims the payment,
      // which empties `announced_`, and the rest are not asked.
      if (announced_ && restorer(transaction.productID)) NoteGranted();
    }
    isChanged |= !announced_;
    if (std::exchange(announced_, std::nullopt))
      Log::Warning("Nothing grants {}; it stays open", transaction.productID);
  }
  // One save for the whole list, and none if nothing was granted or merged.
  if (isChanged) GameSaveManager::Save();
  FinishSaved();
}

// Call it when the goods are in the save's data but not yet written, so that both reach the disk
// together. A second call for the same payment finds `announced_` empty and does nothing.
void IAPManager::NoteGranted() {
  if (!announced_) return;
  Keep(CurrentSave().lsGrantedTransactionIds, announced_->id);
  finishing_.push_back({.id = std::exchange(announced_, std::nullopt)->id});
}

void IAPManager::FinishSaved() {
  // With a write fault nothing is finished; the queue is kept and tried again in a later frame.
  if (finishing_.empty() || GameSaveManager::Trouble() != WriteFault::None) return;
  // The save as it stands, which holds the goods and their note, is written: it names the change to wait for.
  for (Finishing& granted : finishing_) {
    // Fixed on the first pass only. Asked anew each frame, the change to wait for could keep
    // moving ahead with every later save.
    if (!granted.savedIn) granted.savedIn = GameSaveManager::SavedChange();
  }
  std::erase_if(finishing_, [](const Finishing& granted) {
    if (!GameSaveManager::IsDurable(*granted.savedIn)) return false;
    // Noted before the store is told. If the game stops between the two, the transaction comes
    // back at the next start, is found in the save's list and is only finished.
    NoteInSettings(granted.id);
    Platform::Get().Store().Finish(granted.id);
    return true;
  });
}

void IAPManager::ItemPurchasedResult(bool success, const std::string& iapID) {
  Log::Info("ItemPurchasedResult: {} {}", FormatBool(success), iapID);
  Notify(ObserverNameEvent::PURCHASE_RESULT, success);
  onItemPurchased.Invoke(success, iapID);
}

std::string IAPManager::GetPrice(std::string_view id) const {
  const StoreProduct* product = Platform::Get().Store().FindProduct(id);
  // The store's own price text wins; without a product or a text, the configured price is shown.
  return product && !product->localizedPrice.empty() ? product->localizedPrice : GetDefaultPrice(id);
}

std::string IAPManager::GetDefaultPrice(std::string_view id) const {
  const IAPProductInfo* product = configs->GetData(id);
  // An id that is not configured is shown at the fallback price of 0.99.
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
  // Without this check an empty id would match the first product that has no `SaleID`.
  if (id.empty()) return IAPType::NA;
  for (const IAPConfigs::Entry& entry : configs->Entries()) {
    if (entry.product->ID == id || entry.product->SaleID == id) return entry.type;
  }
  return IAPType::NA;
}

}  // namespace qv
