#pragma once

namespace qv {

/// Where a quest's Go button leads.
enum class DirectionQuestEnum { Shop_Treasure, Shop_Coin, Shop_Pack, Card, PVP, PVE };

}  // namespace qv
