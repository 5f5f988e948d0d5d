#include "game/shop/offers/bundles/SaleItems.h"

#include <algorithm>
#include <limits>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigShopCoin.h"

namespace qv {
namespace {

int CoinsOf(const SaleItemData& item) {
  const std::vector<ShopCoinItemData>& packs = ConfigShopCoin::Instance()->lsShopCoinItemDatas;
  const int number = ParseInt(item.idItem.substr(item.idItem.find('_') + 1)).value_or(0);
  if (number < 1 || number > Count(packs)) {
    Log::Error("\"{}\" names no coin pack", item.idItem);
    return 0;
  }
  const int64_t coins = int64_t{packs[number - 1].valueCoin} * item.amount;
  return static_cast<int>(std::clamp<int64_t>(coins, 0, std::numeric_limits<int>::max()));
}

void GrantCard(const std::string& idCard, int copies) {
  CurrentSave().SaveCardGame(CatalogueCard(idCard), CatalogueRarity(idCard), copies);
}

/// Returns the id of the card drawn, when the item is a card by chance.
std::string GrantItem(const Reward& reward) {
  GameSave& save = CurrentSave();
  const bool isRare = Contains(reward.id, "Rare");
  if (reward.Kind() == RewardKind::Coin) {
    save.AddCoin(reward.amount);
  } else if (reward.Kind() == RewardKind::Gem) {
    save.AddGem(reward.amount);
  } else if (isRare || Contains(reward.id, "Epic")) {
    const CharacterRarity rarity = isRare ? CharacterRarity::Rare : CharacterRarity::Epic;
    const std::string& drawn = ConfigCharacterData::Instance()->GetRandomCardCharacterByRarity(rarity).cardID;
    GrantCard(drawn, reward.amount);
    return drawn;
  } else if (reward.PackIndex()) {
    save.UpdatePackData(*reward.PackIndex(), reward.amount);
  }
  return {};
}

}  // namespace

Reward RewardOf(const SaleItemData& item) {
  if (!item.isCard && Contains(item.idItem, "Coin")) return {"Coin", CoinsOf(item)};
  return {item.idItem, item.amount};
}

UIClaimedParam GrantSaleItems(const std::vector<SaleItemData>& items, OfferType bundle) {
  UIClaimedParam granted{.isShowBarControl = true};
  const auto listCard = [&](const std::string& id, int copies) {
    granted.lsIdCardCharacters.push_back(id);
    granted.lsValueCardCharacters.push_back(copies);
  };
  std::vector<Reward> drawnCards;
  for (const SaleItemData& item : items) {
    const Reward reward = RewardOf(item);
    if (reward.amount <= 0) continue;
    if (item.isCard) {
      GrantCard(reward.id, reward.amount);
      listCard(reward.id, reward.amount);
    } else if (const std::string drawn = GrantItem(reward); !drawn.empty() && bundle == OfferType::MegaSale) {
      drawnCards.push_back({drawn, reward.amount});
    } else {
      granted.lsIdCardItems.push_back(reward.id);
      granted.lsValueCardItems.push_back(reward.amount);
    }
  }
  for (const Reward& card : drawnCards) {
    Log::Info("lsAmountCards: {} {}", card.id, card.amount);
    listCard(card.id, card.amount);
  }
  if (bundle == OfferType::MegaSale) {
    Log::Info("lsAmountCards 1: {}", drawnCards.size());
    Log::Info("lsAmountCards 2: {}", drawnCards.size());
  }
  return granted;
}

}  // namespace qv
