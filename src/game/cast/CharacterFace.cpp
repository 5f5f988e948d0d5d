/*
 * Swaps the face's meshes as the animator's cue and the blink timer change, checking after each
 * frame's updates.
 */
#include "game/cast/CharacterFace.h"

#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/cast/model/Wardrobe.h"

namespace qv {
namespace {

constexpr float kBlinkSeconds = 0.12f;

}  // namespace

void CharacterFace::OnEnable() { Refresh(); }

void CharacterFace::LateUpdate() {
  sinceBlink_ = Repeat(sinceBlink_ + Time::Delta(), blinkPeriod);
  Refresh();
}

void CharacterFace::Refresh() {
  // The blink fills the end of each period: with a period of 3, from 2.88 to 3 seconds.
  const bool blinks = sinceBlink_ > blinkPeriod - kBlinkSeconds;
  // Skips the mesh lookup while nothing has changed; a renderer without a mesh gets one whatever
  // the state.
  if (renderer->mesh && blinks == isBlinking_ && animator->Cue() == expression_) return;
  isBlinking_ = blinks;
  expression_ = animator->Cue();
  renderer->mesh = cast::FaceMesh(GetNode()->name, expression_, blinks, cast::Detail::Stage);
  renderer->closeUpMesh = cast::FaceMesh(GetNode()->name, expression_, blinks, cast::Detail::CloseUp);
}

}  // namespace qv
