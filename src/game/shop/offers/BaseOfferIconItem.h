#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

/// The icon of a timed offer.
class BaseOfferIconItem : public Component {
 public:
  /// An offer that has run out leaves the save during this call.
  virtual void OnSetup(int offer, double duration, double start) {
    indexOffer = offer;
    timer = duration;
    countdown = start;
    UpdateCountdown();
  }
  virtual void UpdateCountdown() {}
  virtual void OnIconClicked() {}
  /// For the offers of a card.
  virtual void OnSetAvatar(const std::string& /*idChar*/) {}

  int indexOffer = 0;
  /// The offer's duration in seconds, and its start in clock seconds.
  double timer = 0;
  double countdown = 0;
};

}  // namespace qv
