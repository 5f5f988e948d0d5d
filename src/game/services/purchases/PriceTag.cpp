#include "game/services/purchases/PriceTag.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/services/purchases/IAPManager.h"

namespace qv {

void PriceTag::Show(Label& label, std::string_view productID) {
  PriceTag& tag = *label.GetNode()->GetOrAdd<PriceTag>();
  tag.label_ = &label;
  tag.button_ = label.GetNode()->GetInParent<Button>();
  tag.price_ = IAPManager::Instance()->GetPrice(productID);
  tag.isClosed_ = false;
  label.SetText(tag.price_);
  tag.Update();
}

void PriceTag::Update() {
  const bool isClosed = !IAPManager::CanSell();
  if (!label_ || isClosed == isClosed_) return;
  if (label_->GetText() != (isClosed_ ? std::string(kUnsavedText) : price_)) return;
  isClosed_ = isClosed;
  label_->SetText(isClosed ? std::string(kUnsavedText) : price_);
  if (button_) button_->interactable = !isClosed;
}

}  // namespace qv
