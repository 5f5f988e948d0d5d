/*
 * Holds the purchase of a level and the text of a stat. BuyLevelUp checks ownership, copies and
 * coins in turn and changes the save after the last check.
 */
#include "game/cards/detail/Upgrading.h"

#include <fmt/format.h>

#include "engine/core/Format.h"
#include "game/cards/CardEvents.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/CardLevels.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/ShopParams.h"
#include "game/menu/bar/BarControl.h"

namespace qv {
namespace {

void OfferCoinShop() {
  BarControl* bar = BarControl::Find();
  const auto openShop = [bar] {
    // The bar is enabled first because the screens disable it while they are open.
    bar->EnableBar(true);
    bar->OnShopDirection({.shopDirectionEnum = ShopDirectionEnum::ShopCoin});
  };
  Screens()->ShowUI(
      UIIndex::UIConfirm,
      UIConfirmParam{.strContent = "Not enough coin!", .strConfirm = "OK", .confirmCallback = {bar, openShop}});
}

}  // namespace

bool BuyLevelUp(const std::string& cardId) {
  const auto owned = OwnedCard(cardId);
  // Checked before the coins, so the shop is not offered for a card that lacks copies.
  if (!owned || !NextLevelOf(*owned).HasCopies()) return false;
  // Having exactly the price is enough: 100 coins buy a level that costs 100.
  if (CurrentSave().Coin < NextLevelOf(*owned).coins) {
    LogUpgradeLacksCoins(cardId);
    OfferCoinShop();
    return false;
  }
  LogCardUpgrade(cardId);
  LevelUpCard(cardId);
  RefreshMenuBar();
  return true;
}

std::string StatText(float stat, std::optional<float> gain) {
  if (!gain) return FormatShortest(stat);
  // The last tag returns to white for whatever text follows.
  return FormatShortest(stat) + fmt::format(" <color=#00FF4E>+ {0} <color=#FFFFFF>", FormatShortest(*gain));
}

}  // namespace qv
