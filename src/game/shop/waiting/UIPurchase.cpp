#include "game/shop/waiting/UIPurchase.h"

#include "engine/ui/Label.h"
#include "game/framework/Observer.h"
#include "game/services/purchases/IAPManager.h"
#include "game/services/sound/Sounds.h"
#include "game/theme/Labels.h"

namespace qv {
namespace {

constexpr double kDotSeconds = 1;
constexpr double kResultSeconds = 1;

}  // namespace

void UIPurchase::Awake() { Listen(this, ObserverNameEvent::PURCHASE_RESULT, &UIPurchase::PurchaseResultCallback); }

void UIPurchase::OnSetUp(const UIParamRef& /*param*/) {
  PlaySound(SoundIndex::PopupOpen);
  EnableGoLoading(true);
  EnableGoFail(false);
  EnableGoCancelled(false);
  EnableGoSuccess(false);
  StopAllRoutines();
  StartRoutine(AnimateLoading());
}

void UIPurchase::OnCloseClick() {
  PlaySound(SoundIndex::PopupClose);
  Hide();
}

void UIPurchase::PurchaseResultCallback(bool success) {
  const bool isCancelled = !success && IAPManager::Instance()->WasCancelled();
  EnableGoSuccess(success);
  EnableGoFail(!success && !isCancelled);
  EnableGoCancelled(isCancelled);
  EnableGoLoading(false);
  StartRoutine(CloseSoon());
}

/// "Loading", "Loading.", "Loading.." and "Loading...", a second each, with the word standing still.
Routine UIPurchase::AnimateLoading() {
  txtLoading->SetText("Loading");
  for (int step = 0;; ++step) {
    txtLoadingDots->SetText(LoadingDots(step));
    co_await RealSeconds(kDotSeconds);
  }
}

/// A routine ends when the popup hides, so it cannot close the popup of a later payment.
Routine UIPurchase::CloseSoon() {
  co_await RealSeconds(kResultSeconds);
  OnCloseClick();
}

}  // namespace qv
