#pragma once

#include "engine/ui/NodeSpec.h"

namespace qv {

class Image;
class Label;
class TestStore;
struct StoreProduct;

/// Draws the test store's question: buy or cancel.
class PaymentSheet : public Component {
 public:
  Ref<Node> goSheet;
  Ref<Image> imgProduct;
  Ref<Label> txtTitle;
  Ref<Label> txtPrice;

  void Awake() override;
  void OnAnswerClicked(bool isPaid);

 private:
  void Open(const StoreProduct& product);

  Ref<TestStore> store_;
};

NodeSpec PaymentSheetView(PaymentSheet& sheet);

}  // namespace qv
