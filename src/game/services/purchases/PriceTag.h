#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace qv {

class CanvasGroup;
class Label;

/// The price on a button that buys for money. While nothing can be sold, it says why in the price's place, and the
/// button under it, with any card around it that buys when tapped, is greyed and takes no taps, through a group on
/// the outermost; so a price and its button are shown and enabled together, whatever else the screen does with the
/// button. It stands aside once something else is written on the label.
class PriceTag : public Component {
 public:
  static constexpr std::string_view kUnsavedText = "Can't save";

  /// Writes the product's price on `label`, or why it cannot be bought now.
  static void Show(Label& label, std::string_view productID);

  void Update() override;
  void OnDisable() override;

 private:
  /// Its button, and any card around it that buys too, take taps unless `isClosed`.
  void Gate(bool isClosed);

  Ref<Label> label_;
  Ref<CanvasGroup> gate_;
  std::string price_;
};

}  // namespace qv
