#pragma once

#include "engine/ui/Image.h"

namespace qv {

/// A card's bare picture.
class CardListItem : public Component {
 public:
  /// `CardSprite` gives a card's.
  void SetImageCard(const Sprite* sprite) {
    imgCard->SetSprite(sprite);
    imgCard->SetNativeSize();
  }

  Ref<Image> imgCard;
};

}  // namespace qv
