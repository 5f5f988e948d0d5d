/*
 * Maps page indices to normalized scroll positions and moves between them. Start delays TakePages,
 * and until that has listed the content's children there are no pages to turn. Buttons, released
 * drags and the timer then all go through ScrollToIndex, which sets the target that Glide nears
 * frame by frame. A user's action suspends the automatic turning until its own timer has run out.
 */
#include "game/framework/widgets/ScrollSnapController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace qv {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kTolerance = 0.001f;

}  // namespace

void ScrollSnapController::Start() {
  if (!scrollRect) scrollRect = GetNode()->Get<ScrollView>();
  if (!content) content = scrollRect->content;
  CallAfter(kSettleSeconds, {this, &ScrollSnapController::TakePages});
}

void ScrollSnapController::TakePages() {
  items.assign(content->Children().begin(), content->Children().end());
  ScrollToIndex(Random::Shared().Range(0, Count(items)), /*immediate=*/true);
  // Needed for fewer than two pages, where ScrollToIndex returns before it updates the buttons;
  // both then go inactive.
  UpdateButtons();
  if (nextButton) nextButton->onClick.AddListener({this, &ScrollSnapController::OnNextButton});
  if (prevButton) prevButton->onClick.AddListener({this, &ScrollSnapController::OnPrevButton});
}

void ScrollSnapController::Update() {
  // A drag holds back both the glide and the timers.
  if (scrollRect->IsDragging()) return;
  if (isLerping) Glide();
  CountDown();
}

void ScrollSnapController::Glide() {
  // Covers a share of the remaining way: at a speed of 10, a frame of 0.05 s covers half. The
  // clamp keeps a frame longer than 0.1 s from overshooting.
  const float position = Lerp(scrollRect->NormalizedPosition(), targetPosition, Clamp01(lerpSpeed * Time::Delta()));
  isLerping = std::abs(position - targetPosition) >= kTolerance;
  scrollRect->SetNormalizedPosition(isLerping ? position : targetPosition);
}

void ScrollSnapController::CountDown() {
  if (userInteracted) {
    interactionTimer += Time::Delta();
    if (interactionTimer < resetInteractionDelay) return;
    userInteracted = false;
    // The automatic timer starts afresh too, so with the defaults a page turns 5 + 3 = 8 seconds
    // after the last interaction.
    interactionTimer = autoScrollTimer = 0;
  } else if (autoScroll && Count(items) > 1) {
    autoScrollTimer += Time::Delta();
    if (autoScrollTimer < scrollInterval) return;
    autoScrollTimer = 0;
    AutoNext();
  }
}

void ScrollSnapController::ScrollToIndex(int index, bool immediate) {
  const int last = Count(items) - 1;
  // A single page would make the division below one by zero.
  if (last < 1) return;
  currentIndex = std::clamp(index, 0, last);
  // With five pages, index 2 lies at 2 / 4 = 0.5.
  targetPosition = static_cast<float>(currentIndex) / static_cast<float>(last);
  isLerping = !immediate;
  if (immediate) scrollRect->SetNormalizedPosition(targetPosition);
  UpdateButtons();
}

void ScrollSnapController::Next() { ScrollToIndex(currentIndex + 1); }

void ScrollSnapController::Previous() { ScrollToIndex(currentIndex - 1); }

void ScrollSnapController::AutoNext() { ScrollToIndex(currentIndex + 1 < Count(items) ? currentIndex + 1 : 0); }

void ScrollSnapController::OnNextButton() {
  RegisterUserInteraction();
  Next();
}

void ScrollSnapController::OnPrevButton() {
  RegisterUserInteraction();
  Previous();
}

void ScrollSnapController::OnEndDrag(const PointerEvent& event) {
  RegisterUserInteraction();
  // A release while still moving turns one page in that direction, however short the drag; only a
  // still release looks for the nearest page.
  if (event.delta.x < -kTolerance) return Next();
  if (event.delta.x > kTolerance) return Previous();
  // Halfway between two pages, the first is the nearer.
  const float page = scrollRect->NormalizedPosition() * static_cast<float>(Count(items) - 1);
  // A page value of 1.5 gives ceil(1.0) = 1, and 1.6 gives ceil(1.1) = 2.
  ScrollToIndex(static_cast<int>(std::ceil(page - 0.5f)));
}

void ScrollSnapController::RegisterUserInteraction() {
  userInteracted = true;
  interactionTimer = 0;
}

void ScrollSnapController::UpdateButtons() {
  if (prevButton) prevButton->interactable = currentIndex > 0;
  if (nextButton) nextButton->interactable = currentIndex < Count(items) - 1;
}

}  // namespace qv
