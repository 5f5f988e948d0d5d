/*
 * Inspects the game after an action and fails the run at the first broken rule: a logged error, a
 * negative balance, an open payment without its seller, or too long a stretch away from the menu
 * bar. Only the last rule needs memory, which is the previous scene's name and a counter; the
 * others judge the present state alone.
 */
#include "drive/monkey/Watchdog.h"

#include <string_view>

#include "drive/Failure.h"
#include "drive/Session.h"
#include "drive/Targets.h"
#include "engine/scene/Scenes.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/services/purchases/Seller.h"

namespace qv::drive {
namespace {

/// Far more than it takes to try every control of the deepest page many times.
constexpr int kMaxActionsAway = 600;
/// One of the tabs; the bar is in reach wherever the player is free to go anywhere.
constexpr auto kBarControl = "ShopTab";

void CheckBalance(std::string_view name, double amount) {
  if (amount < 0) Fail("{} has fallen to {}", name, amount);
}

void CheckBalances(const GameSave& save) {
  CheckBalance("Coin", save.Coin);
  CheckBalance("Gem", save.Gem);
  CheckBalance("AdTicket", save.AdTicket);
  CheckBalance("trophy", save.trophy);
  CheckBalance("numberPefect", save.numberPefect);
  for (const int packs : save.lsPackNumbers) CheckBalance("a count of packs", packs);
  // The message names the card by its id, so a negative count can be traced to it.
  for (const auto& card : save.lsCharacterUnlockedDatas) CheckBalance(card->idCard, card->flagCharacter);
}

void CheckSeller() {
  const IAPManager* hub = IAPManager::Find();
  if (!hub || !hub->IsPurchasing()) return;
  for (const Scene* scene : Scenes::Loaded()) {
    // Inactive objects count too: a desk that is merely hidden is still there to receive its
    // purchase.
    for (const Component* component : scene->Root()->GetAllInChildren<Component>(/*includeInactive=*/true)) {
      const auto* seller = dynamic_cast<const PurchaseDesk*>(component);
      if (seller && seller->IsBought()) return;
    }
  }
  Fail("the seller of {} has gone while its payment is open", hub->currentPurchasedItemID);
}

}  // namespace

void Watchdog::Check() {
  if (const std::string error = session_.FirstError(); !error.empty()) Fail("the game logged an error: {}", error);
  // There may be no save yet, and then there are no balances to check.
  if (GameSaveManager::CurrentSave) CheckBalances(CurrentSave());
  CheckSeller();
  CheckWayOut();
}

void Watchdog::CheckWayOut() {
  const std::string& scene = Scenes::Active()->Name();
  // Compares with the scene of the previous check, so it must come before scene_ is updated.
  const bool isFree = scene != scene_ || AimAtNode(kBarControl).point;
  const bool isToolScene = !session_.options.game.scene.empty();
  scene_ = scene;
  // A change of scene or a reachable bar starts the count again; a run begun in a chosen scene
  // never counts. Otherwise 600 checks in a row pass and the 601st fails.
  actionsAway_ = isFree || isToolScene ? 0 : actionsAway_ + 1;
  if (actionsAway_ > kMaxActionsAway) Fail("{} actions have found no way back to the menu's tabs", kMaxActionsAway);
}

}  // namespace qv::drive
