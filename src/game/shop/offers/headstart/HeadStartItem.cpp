/*
 * Shows one tier and keeps the amounts that the popup grants if that tier is bought.
 */
#include "game/shop/offers/headstart/HeadStartItem.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/rules/CardFacts.h"
#include "game/shop/offers/OfferRules.h"

namespace qv {

void HeadStartItem::OnSetup(const std::string& idCard, int levelBonus) {
  slotCardLibraryItem->OnSetup(idCard);
  // The cost depends on the card's rarity and covers all the tier's levels together. FlagValue and
  // CoinValue return 0 until this has run.
  const UpgradeCost cost = CostOfFirstLevels(CatalogueRarity(idCard), levelBonus);
  flagValue = cost.copies;
  coinValue = cost.coins;
  txtLevelBonus->SetText(fmt::format("+{} <color=#FFFFFF> {}", levelBonus, levelBonus > 1 ? "levels" : "level"));
  txtFlagBonus->SetText(fmt::format("x{}", flagValue));
  txtCoin->SetText(std::to_string(coinValue));
}

void HeadStartItem::EnableOutline(bool isEnable) { goOutline->SetActive(isEnable); }

}  // namespace qv
