#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;
class SlotCardClaimedItem;

/// One reward, an item or a card, with its amount. Its view is in ClaimedCellViews.h.
class CardItemClaimed : public Component {
 public:
  void OnSetup(const std::string& idItem, int value);

  Ref<Image> imgItem;
  Ref<Label> txtValue;
  /// A cell that only ever shows items may leave it empty.
  Ref<SlotCardClaimedItem> slotCardClaimedItem;
};

}  // namespace qv
