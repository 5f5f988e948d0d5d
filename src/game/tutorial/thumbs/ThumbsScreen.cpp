/*
 * Holds what the thumb screens share: it counts held presses, animates the thumbs, slides the
 * bands and keeps the thumbs over points in the scene. Derived screens handle a press themselves
 * and raise `countBtnClick`, while the release here lowers it, so the two must stay paired.
 */
#include "game/tutorial/thumbs/ThumbsScreen.h"

#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "game/match/conductor/GameController.h"

namespace qv {
namespace {

constexpr float kUp = 1;
constexpr float kDown = -1;

GameController& Match() { return *GameController::Instance(); }

/// Moves a band across the screen's edge, on which it is anchored, by its own height.
Tween SlideBand(Node* band, float direction, float seconds) {
  // The band's middle travels from one side of the edge to the other. A top band 290 high that
  // slides down starts at +145, out of sight, and ends at -145, fully in.
  const Vec2 end{0, direction * band->Rect().WorldRect().Height() / 2};
  // Applied at once, even if the caller then delays the tween.
  band->Rect().SetAnchoredPosition(-end);
  return TweenAnchoredPosition(band, end, seconds);
}

}  // namespace

void ThumbsScreen::Update() {
  if (Input::GetKeyDown(Key::Space)) OnTapClickedDown(0);
  if (Input::GetKeyUp(Key::Space)) OnTapClickedUp(0);
}

void ThumbsScreen::OnTapClickedUp(int lane) {
  Match().OnTapToStartUp(lane);
  // Held at 0, since a release without a counted press would otherwise make the next two presses
  // count as one.
  countBtnClick = std::max(countBtnClick - 1, 0);
  ShowThumb(lane, false);
}

void ThumbsScreen::ShowThumb(int lane, bool isHeld) {
  (lane == 0 ? animatorLeftHand : animatorRightHand)->SetBool(kThumbHeld, isHeld);
  // Restarts the other thumb's resting clip, so that the two beckon in step.
  if (!isHeld) (lane == 0 ? animatorRightHand : animatorLeftHand)->Play(kThumbResting);
}

Routine ThumbsScreen::PlayAnimationTap() {
  Match().EnableTapToStart(true);
  goGuideThumb->SetActive(false);
  SlideBand(rectBlurTop, kDown, kBandsSeconds);
  SlideBand(rectBlurBot, kUp, kBandsSeconds);
  co_await Seconds(timerPlayAnimation);
  // Placed just before they are shown, so the thumbs do not appear at an old position.
  SetPositionHand();
  goGuideThumb->SetActive(true);
}

void ThumbsScreen::SlideBandsOut(float seconds, float delay) {
  SlideBand(rectBlurTop, kUp, seconds).SetDelay(delay);
  SlideBand(rectBlurBot, kDown, seconds).SetDelay(delay);
}

void ThumbsScreen::SetPositionHand() {
  if (!Match().camera) return;
  for (int index = 0; index < std::min(Count(lsRectHands), Count(Match().lsTransHands)); ++index) {
    const Vec3 point = Match().camera->WorldToViewportPoint(Match().lsTransHands[index]->Position());
    // A point behind the camera still projects to a position, so its depth decides whether the
    // thumb shows.
    lsRectHands[index]->SetActive(point.z > 0);
    // Viewport coordinates run from 0 to 1, while the anchor is the centre: x = 0.75 lands a
    // quarter of the screen's width to the right.
    lsRectHands[index]->Rect().SetAnchoredPosition((Vec2(point) - 0.5f) * Screen::Size());
  }
}

}  // namespace qv
