/*
 * Moves a blade with the pointer while a touch is down and switches its collider by how it moves.
 * Update first handles touches that begin or lift, then runs UpdateCut if a cut is still on.
 */
#include "game/cards/packs/swipe/DragOpen.h"

#include "engine/contacts/Collider.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {
namespace {

/// In canvas units: a tenth of a phone's height.
constexpr float kWorldUnit = 192;

}  // namespace

void DragOpen::Awake() {
  collider_ = GetNode()->GetOrAdd<Collider>();
  StopCutting();
}

void DragOpen::Update() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) StartCutting();
    if (touch.IsLifted()) StopCutting();
  }
  if (isCutting) UpdateCut();
}

void DragOpen::StartCutting() {
  isCutting = true;
  // Starts the measure at the touch itself, so the jump from the last cut's end isn't taken for a
  // swipe.
  prePosition = Input::PointerPosition();
  collider_->SetEnabled(true);
}

void DragOpen::StopCutting() {
  isCutting = false;
  collider_->SetEnabled(false);
}

void DragOpen::UpdateCut() {
  const Vec2 position = Input::PointerPosition();
  GetNode()->SetPosition({position, 0});
  const bool isFast = glm::distance(position, prePosition) / kWorldUnit * Time::Delta() > minCutVelocity;
  collider_->SetEnabled(isFast);
  // Only the sideways part decides, and a slow frame keeps the last direction.
  if (isFast) direction = position.x > prePosition.x ? SwipeDirection::Right : SwipeDirection::Left;
  // Must come last, since both the distance and the direction need the previous position.
  prePosition = position;
}

}  // namespace qv
