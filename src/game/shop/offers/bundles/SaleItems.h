#pragma once

#include <vector>

#include "game/data/Reward.h"
#include "game/data/save/SaveRecords.h"
#include "game/framework/screens/CardParams.h"

namespace qv {

/// What a bundle's item is worth: "Coin_<n>" becomes "Coin", with the coins of that many of the n-th coin pack. One
/// that names no coin pack is logged and worth nothing.
Reward RewardOf(const SaleItemData& item);

/// Adds the items to the save, which is not written, and returns them as the reward popup lists them. A mega sale
/// lists the cards that it drew, a starter pack only their rarity.
UIClaimedParam GrantSaleItems(const std::vector<SaleItemData>& items, OfferType bundle);

}  // namespace qv
