/*
 * Fills in and shows the sheet when the test store asks about a product, and sends the player's
 * choice back; with any other store nothing is hooked up.
 */
#include "game/app/standins/PaymentSheet.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Platform.h"
#include "platform/store/TestStore.h"

namespace qv {

void PaymentSheet::Awake() {
  store_ = dynamic_cast<TestStore*>(&Platform::Get().Store());
  if (store_) store_->onSheetWanted = {this, &PaymentSheet::Open};
}

void PaymentSheet::OnAnswerClicked(bool isPaid) {
  // Hidden first, so a question opened during the answer would not be closed again here.
  goSheet->SetActive(false);
  isPaid ? store_->Answer(true) : store_->Cancel();
}

void PaymentSheet::Open(const StoreProduct& product) {
  imgProduct->SetSprite(product.icon);
  txtTitle->SetText(product.title);
  txtPrice->SetText(product.localizedPrice);
  goSheet->SetActive(true);
}

}  // namespace qv
