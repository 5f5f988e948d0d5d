/*
 * Puts one dancer at a time before a camera and renders it off screen. Admit has to come first,
 * since Pose and Shoot use the dancer it creates. After that, poses and framings can change freely
 * between shots.
 */
#include "studio/cast/PhotoBooth.h"

#include <stdexcept>

#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/cast/CharacterOutfit.h"
#include "game/cast/Characters.h"
#include "game/cast/Dances.h"

namespace qv::studio {
namespace {

constexpr float kDistance = 9;
constexpr std::string_view kPortraits = "portraits";

/// It goes by the id alone, so that adding a card changes no other's picture.
float PortraitBeat(std::string_view idCard) {
  unsigned hash = 0;
  // Unsigned arithmetic may wrap here without harm. "AB" gives 65 * 31 + 66 = 2081, which in a
  // clip of length 7.5, rounded up to 8, picks beat 1.
  for (const unsigned char letter : idCard) hash = hash * 31 + letter;
  const AnimationClipPtr portraits = DancerClip(kPortraits);
  if (!portraits) throw std::runtime_error("the cast has no move named \"portraits\"");
  return static_cast<float>(hash % CeilToInt(portraits->length));
}

}  // namespace

PhotoBooth::PhotoBooth() : context_(OffscreenContext::Create()) {
  if (!context_) throw std::runtime_error("the dancers' pictures need OpenGL ES 3");
  RegisterCharacterTemplates();
  camera_ = Node::Create("Camera")->Add<Camera>();
}

void PhotoBooth::Admit(std::string_view idCard) {
  if (dancer_) dancer_->Destroy();
  dancer_ = CreateCharacter(idCard);
  if (!dancer_) throw std::runtime_error("the cast has no character for " + std::string(idCard));
  dancer_->Get<CharacterOutfit>()->EnableTrail(false);
  dancer_->Find("ellipse")->SetActive(false);
  Pose(kPortraits, PortraitBeat(idCard));
}

void PhotoBooth::Pose(std::string_view move, float beat) { dancer_->Get<Animator>()->Hold(DancerClip(move), beat); }

Bitmap PhotoBooth::Shoot(const Framing& framing) {
  camera_->GetNode()->SetPosition({0, (framing.top + framing.bottom) / 2, -kDistance});
  // The angle that just spans bottom to top at the dancer's distance: 0.5 to 2.12 gives 2 *
  // atan(0.81 / 9), about 10.3 degrees.
  camera_->fieldOfView = 2 * Degrees(std::atan((framing.top - framing.bottom) / 2 / kDistance));
  dancer_->SetLocalEuler({0, 180 + framing.turn, 0});
  // Set again for each shot, because the last framing may have asked for the other detail.
  for (MeshRenderer* mesh : dancer_->GetAllInChildren<MeshRenderer>()) {
    mesh->closeUpShare = framing.detail == cast::Detail::CloseUp ? 0 : 1;
  }
  engine_.Step(0);
  return renderer_.Photograph(*camera_, framing.width, framing.height);
}

}  // namespace qv::studio
