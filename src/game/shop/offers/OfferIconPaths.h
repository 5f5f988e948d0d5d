#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/data/GameEnums.h"

namespace qv {

/// The room that the hub has for each icon.
inline constexpr Vec2 kOfferIconSize{180, 190};

/// Where the templates of the offers' icons are registered. Each root carries a `BaseOfferIconItem`.
struct OfferIconPath {
  static std::string Trail(TrailOfferType type) { return "Offers/Trail" + std::to_string(static_cast<int>(type)); }
  static std::string HeadStart(CharacterRarity rarity) {
    return "Offers/HeadStart" + std::to_string(static_cast<int>(rarity));
  }
  static std::string MegaSale(int index) { return "Offers/MegaSale" + std::to_string(index); }
  static constexpr const char* kSpecial = "Offers/Special";
  static constexpr const char* kStarterPack = "Offers/StarterPack";
  static constexpr const char* kFutureCard = "Offers/FutureCard";

  // The shop's banners, as wide as their parent.
  static constexpr const char* kShopTrail = "Offers/ShopTrail";
  /// A `TemplateOfferShopItem`, coloured by a card's rarity or a mega sale's index.
  static std::string ShopEntry(int look) { return "Offers/ShopEntry" + std::to_string(look); }
};

}  // namespace qv
