#include "game/services/purchases/PriceTag.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/services/purchases/IAPManager.h"

namespace qv {
namespace {

/// A card that buys when tapped holds the price's own button: both go.
Node* OutermostButton(Node& node) {
  Node* outermost = nullptr;
  for (Node* above = &node; above; above = above->Parent()) {
    if (above->Get<Button>()) outermost = above;
  }
  return outermost;
}

}  // namespace

void PriceTag::Show(Label& label, std::string_view productID) {
  PriceTag& tag = *label.GetNode()->GetOrAdd<PriceTag>();
  tag.label_ = &label;
  Node* button = OutermostButton(*label.GetNode());
  tag.gate_ = button ? button->GetOrAdd<CanvasGroup>() : nullptr;
  tag.price_ = IAPManager::Instance()->GetPrice(productID);
  label.SetText(tag.price_);
  tag.Update();
}

void PriceTag::Update() {
  if (!label_) return;
  const std::string& text = label_->GetText();
  const bool isOurs = text == price_ || text == kUnsavedText;
  // A price out of sight closes nothing: it is not there to say why.
  const bool isClosed = isOurs && GetNode()->IsActiveInHierarchy() && !IAPManager::CanSell();
  const std::string shown = isClosed ? std::string(kUnsavedText) : price_;
  if (isOurs && text != shown) label_->SetText(shown);
  Gate(isClosed);
  if (!isOurs) label_ = nullptr;
}

void PriceTag::OnDisable() { Gate(false); }

void PriceTag::Gate(bool isClosed) {
  if (!gate_) return;
  gate_->interactable = !isClosed;
  gate_->grey = isClosed;
}

}  // namespace qv
