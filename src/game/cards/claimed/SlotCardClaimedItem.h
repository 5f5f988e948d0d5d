#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

class Label;
class SlotCardLibraryItem;

/// A card given as a reward, with its copies. Its view is in ClaimedCellViews.h.
class SlotCardClaimedItem : public Component {
 public:
  /// The count lies on the card's top corner, or with `isUIClaimed` under the card. A count of 0 is not shown.
  void OnSetupCardClaimedItem(const std::string& idCard, int number, bool isUIClaimed);
  void EnableTabNew(bool isEnable);

  Ref<Label> txtNumber, txtNumberBelow;
  Ref<SlotCardLibraryItem> slotCardLibraryItem;
};

}  // namespace qv
