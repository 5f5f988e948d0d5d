#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace qv {

class Button;
class Label;

/// The price on a button that buys for money. While nothing can be sold, it says why in the price's place, and the
/// button under it takes no taps; it stands aside once something else is written on the label.
class PriceTag : public Component {
 public:
  static constexpr std::string_view kUnsavedText = "Can't save";

  /// Writes the product's price on `label`, or why it cannot be bought now.
  static void Show(Label& label, std::string_view productID);

  void Update() override;

 private:
  Ref<Label> label_;
  Ref<Button> button_;
  std::string price_;
  bool isClosed_ = false;
};

}  // namespace qv
