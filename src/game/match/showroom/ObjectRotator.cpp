/*
 * Two notices drive a preview character: one switches dragging on or off, the other turns it back
 * to the audience. While dragging is on, each frame turns the node about y by how far the pointer
 * moved since the last.
 */
#include "game/match/showroom/ObjectRotator.h"

#include <utility>

#include "engine/input/Input.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/match/stage/StageLayout.h"

namespace qv {

void ObjectRotator::Awake() {
  Listen(this, ObserverNameEvent::ROTATION_ON, &ObjectRotator::SetRotating);
  Listen(this, ObserverNameEvent::RESET_ROTATION, &ObjectRotator::ResetRotation);
}

void ObjectRotator::Update() {
  if (!_isRotating) return;
  const Vec2 offset = Input::PointerPosition() - std::exchange(_mouseReference, Input::PointerPosition());
  GetNode()->SetLocalRotation(GetNode()->LocalRotation() * Euler({0, -(offset.x + offset.y) * _sensitivity, 0}));
}

void ObjectRotator::SetRotating(bool isRotating) {
  _isRotating = isRotating;
  // Without this, the first frame of a drag would count all the movement since the last one.
  _mouseReference = Input::PointerPosition();
}

void ObjectRotator::ResetRotation() { GetNode()->SetRotation(Euler(stage::kFacingAudience)); }

}  // namespace qv
