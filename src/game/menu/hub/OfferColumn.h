#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

class BaseOfferIconItem;

/// The grid of offer icons beside the stage. It shows a column at a time.
class OfferColumn : public Component {
 public:
  static constexpr int kRows = 3;

  void OnDisable() override;
  /// Gives every offer in the save its icon. While `isPopUpFree`, the first whose popup is due opens it and clears the
  /// flag.
  void CreateOffer(bool& isPopUpFree);

 private:
  BaseOfferIconItem* AddIcon(const std::string& path, const std::string& idCard = {});
  Routine TurnPages();
};

}  // namespace qv
