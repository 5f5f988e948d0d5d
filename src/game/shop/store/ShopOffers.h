#pragma once

#include <string>
#include <vector>

#include "game/data/GameEnums.h"

namespace qv {

class GameSave;
class Node;

/// What the shop's list needs of an offer, whichever of the save's lists holds it. Times are in seconds.
struct UnifiedOffer {
  qv::OfferType OfferType = qv::OfferType::Trail;
  double RemainingTime = 0;
  int indexOffer = 0;
  double duration = 0;
  double start = 0;
  /// Which of the entry templates shows it.
  int look = 0;
  /// Empty for an offer of no one card.
  std::string idCard;
  std::string productID;
};

/// The offers that have started and not run out; the one that ends first comes first.
std::vector<UnifiedOffer> CollectLiveOffers(const GameSave& save);

void CreateOfferEntry(const UnifiedOffer& offer, Node& list);

}  // namespace qv
