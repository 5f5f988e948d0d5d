#pragma once

#include <string>

#include "game/data/GameEnums.h"

namespace qv {

/// How long an offer of that kind lasts, in seconds.
double OfferDuration(OfferType type);
/// Takes the offer out of the save, which is not written. False when it was not held.
bool RemoveOffer(OfferType type, int indexOffer);

const std::string& SpecialOfferProduct(CharacterRarity rarity);
const std::string& FutureCardProduct();

struct UpgradeCost {
  int copies = 0;
  int coins = 0;
};
/// What a card of that rarity needs for its first few level-ups together.
UpgradeCost CostOfFirstLevels(CharacterRarity rarity, int levels);
/// What a card offer priced as that rarity grants with the card: its first level-up, and one copy that becomes the
/// card itself.
UpgradeCost CardOfferContents(CharacterRarity pricedAs);

/// "36h00m", or within the last hour "59m59s".
std::string ShortTimeText(double seconds);
/// "Expires in: 36h00m00s", the time in white.
std::string ExpiryText(double seconds);

}  // namespace qv
