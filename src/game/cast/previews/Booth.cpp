/*
 * Sets up a small stage with a camera of its own and puts a dancer on it, tied together by the
 * booth's layer, the only one that this camera draws.
 */
#include "game/cast/previews/Booth.h"

#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/cast/CharacterOutfit.h"
#include "game/cast/Characters.h"
#include "game/cast/Dances.h"

namespace qv {
namespace {

constexpr float kFieldOfView = 28;
constexpr float kAimHeight = 1;
constexpr float kDownwardDegrees = 6;

}  // namespace

Node* CreateBooth(std::string name, Node* parent, int layer, float distance) {
  return Node::Create(std::move(name), parent, [=](Node& booth) {
    booth.layer = layer;
    Node& eye = *booth.AddChild("Camera");
    eye.SetLocalEuler({kDownwardDegrees, 0, 0});
    // Backs away from the aim point along its own line of sight, so height 1 stays centred from
    // any distance: at 5, the camera is 4.97 back and 1.52 high.
    eye.SetLocalPosition(Vec3(0, kAimHeight, 0) - eye.LocalRotation() * Vec3(0, 0, distance));
    Camera& camera = *eye.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.layerMask = Camera::LayerBit(layer);
    camera.drawsToScreen = false;
  });
}

Node* CreateDancer(std::string_view idCard, Node& booth, std::string_view medley) {
  Node* dancer = CreateCharacter(idCard, &booth);
  dancer->SetLocalEuler({0, 180, 0});
  // Has to wait until the character is built, so that its child nodes also move to the layer that
  // the camera sees.
  dancer->SetLayerRecursively(booth.layer);
  dancer->Get<CharacterOutfit>()->EnableTrail(false);
  Animator& animator = *dancer->Get<Animator>();
  // The controller goes in before the trigger that is meant for it.
  animator.SetController(DancerController(medley));
  animator.SetTrigger(DancerTrigger::kDance);
  return dancer;
}

}  // namespace qv
