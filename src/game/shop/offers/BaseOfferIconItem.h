#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

namespace qv {

class Image;
class Label;

/// What a popup tells the icon or shop entry that opened it, once its offer is sold.
struct OfferPurchasedData {
  int indexOffer = 0;
  OfferType offerType = OfferType::Trail;
};

/// Stands for one timed offer of the save: it counts down, opens the offer's popup, and removes the offer at its end.
class BaseOfferIconItem : public Component {
 public:
  /// An offer that has run out leaves the save during this call.
  void OnSetup(int offer, double duration, double start);
  /// For the offers of a card.
  void OnSetAvatar(const std::string& idChar);
  virtual void UpdateCountdown();
  virtual void OnIconClicked() = 0;
  /// Hides the icon when the offer sold is its own.
  void OfferCallback(const OfferPurchasedData& data);

  void Update() override;

  /// Either may be empty.
  Ref<Label> txtCountdown;
  Ref<Image> imgCharacter;

  OfferType offerType;
  int indexOffer = 0;
  std::string idCharacter;
  /// The offer's duration in seconds, and its start in clock seconds.
  double timer = 0;
  double countdown = 0;

 protected:
  explicit BaseOfferIconItem(OfferType type) : offerType(type) {}

  /// Returns the seconds left.
  double ShowTimeLeft();
  /// Removes the offer from the save, and tells whether it was still there.
  bool Expire();
};

}  // namespace qv
