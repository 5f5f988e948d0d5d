/*
 * Runs the rating popup, from the choice of stars to the store's review or a thank-you. Opening it
 * already asks the store for a review handle, so that a full rating may launch the review without
 * a wait. Two routines share reviewHandle_: InitReview fetches it, and LaunchReview spends it,
 * fetching again if it is missing. If a full rating gets no handle or no review is shown, the
 * game's web page opens instead.
 */
#include "game/shop/promos/UIRating.h"

#include <memory>

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "game/app/LoadingScene.h"
#include "game/data/save/GameSave.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/settings/WebSite.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"
#include "platform/Platform.h"

namespace qv {
namespace {

/// An answer of the store, which may come after the routine that waits for it has been stopped.
template <class T>
class Answer {
 public:
  // The callback holds its own share of the value, so an answer that comes after the waiting
  // routine is gone still has somewhere to land.
  Callback<T> Receiver(Object* owner) const {
    return {owner, [value = value_](T answer) { value->emplace(answer); }};
  }
  Wait Arrival() const {
    return Until([value = value_] { return value->has_value(); });
  }
  // Call this only after Arrival has finished: an empty std::optional throws here.
  T Value() const { return value_->value(); }

 private:
  std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

}  // namespace

void UIRating::OnSetUp(const UIParamRef& /*param*/) {
  request_ = StartRoutine(InitReview(false));
  EnableMenuBar(false);
  goRating->SetActive(true);
  goThanks->SetActive(false);
  // Zero clears the stars and the highlight, and keeps Confirm off until a star is tapped.
  OnRatingClicked(0);
  StartRoutine(Present());
}

Routine UIRating::Present() {
  // The hub may ask while the start-up screen still stands over it; the question waits to be seen.
  if (LoadingScene::IsShowing()) {
    goShow->SetActive(false);
    co_await LoadingScene::Gone();
    goShow->SetActive(true);
  }
  PlaySound(SoundIndex::PopupOpen);
}

void UIRating::OnCloseClick() {
  LogPlayerEvent(AnalyticNameEvent::rating_cancel, {{AnalyticNameParameter::arena, CurrentSave().arenaID}});
  OnOkClicked();
}

void UIRating::OnRatingClicked(int index) {
  indexStar = index;
  goHighlight->SetActive(index > 0);
  btnConfirm->interactable = index > 0;
  // With index 3, stars 0 to 2 light up and the rest go out.
  for (int star = 0; star < Count(lsStars); ++star) lsStars[star]->SetActive(star < index);
}

void UIRating::OnConfirmClicked() {
  GameSave& save = CurrentSave();
  LogPlayerEvent(AnalyticNameEvent::rating_confirm,
                 {{AnalyticNameParameter::arena, save.arenaID}, {AnalyticNameParameter::rating, indexStar}});
  // Confirming clears the flag, whatever the score; closing with the cross leaves it as it was.
  save.ShowRating = false;
  if (indexStar >= Count(lsStars)) return InappRate();
  goRating->SetActive(false);
  goThanks->SetActive(true);
}

void UIRating::OnOkClicked() {
  EnableMenuBar(true);
  Release();
}

void UIRating::InappRate() {
  if (!review_) review_ = StartRoutine(LaunchReview());
}

void UIRating::TraditionalRate() { OpenPage(StoreAppUrl()); }

void UIRating::DirectlyOpen() { OpenPage(StorePageUrl()); }

Routine UIRating::InitReview(bool force) {
  // There are two layers of optional: the outer one fills when the store answers, and the inner
  // one stays empty if that answer brought no handle.
  const Answer<std::optional<ReviewHandle>> handle;
  Platform::Get().Store().RequestReview(handle.Receiver(this));
  co_await handle.Arrival();
  reviewHandle_ = handle.Value();
  if (!reviewHandle_ && force) DirectlyOpen();
}

Routine UIRating::LaunchReview() {
  if (!reviewHandle_) {
    // The request from OnSetUp may still be waiting. Stopping it leaves a single routine that
    // writes reviewHandle_.
    request_.Stop();
    co_await InitReview(true);
    if (!reviewHandle_) co_return;
  }
  const Answer<bool> wasShown;
  Platform::Get().Store().LaunchReview(*reviewHandle_, wasShown.Receiver(this));
  co_await wasShown.Arrival();
  // The handle is spent by this launch, so a later one has to ask for its own.
  reviewHandle_.reset();
  wasShown.Value() ? OnOkClicked() : DirectlyOpen();
}

}  // namespace qv
