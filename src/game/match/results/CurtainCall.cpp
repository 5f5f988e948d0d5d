/*
 * Stages the player's deck as live 3D dancers: Show builds a booth with its own camera far from
 * the scene, hands that camera to the view and sets each dancer to win or lose. The component
 * holds one booth at a time, replaced by the next Show and destroyed in OnDisable.
 */
#include "game/match/results/CurtainCall.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/View3D.h"
#include "game/cards/rules/Decks.h"
#include "game/cast/Dances.h"
#include "game/cast/previews/Booth.h"
#include "game/data/save/GameSave.h"

namespace qv {
namespace {

constexpr int kLayer = 16;
constexpr float kCameraDistance = 5.2f;
/// Beyond the reach of the scene's cameras.
constexpr Vec3 kBoothPlace{0, -1000, 0};
constexpr std::array kPlaces{Vec3(0, 0, 0), Vec3(-1.3f, 0, 0.4f), Vec3(1.3f, 0, 0.4f)};

}  // namespace

void CurtainCall::Show(bool isCheering) {
  if (booth_) booth_->Destroy();
  booth_ = CreateBooth("CurtainCall", nullptr, kLayer, kCameraDistance);
  booth_->SetLocalPosition(kBoothPlace);
  view->camera = booth_->GetInChildren<Camera>();
  goRays->SetActive(isCheering);

  const std::vector<std::string> deck = DeckCards(CurrentSave().idDeck);
  // Stops at the first slot that has no place, has no card or is not open, so a closed slot 1
  // keeps slot 2 off the stage as well.
  for (int slot = 0; HasIndex(kPlaces, slot) && HasIndex(deck, slot) && IsDeckSlotOpen(slot); ++slot) {
    Node* dancer = CreateDancer(deck[slot], *booth_, DancerMedley::kDefault);
    dancer->SetLocalPosition(kPlaces[slot]);
    Animator& animator = *dancer->Get<Animator>();
    // A dance trigger still pending would compete with the one set next.
    animator.ResetTrigger(DancerTrigger::kDance);
    animator.SetTrigger(isCheering ? DancerTrigger::kWin : DancerTrigger::kLose);
  }
}

void CurtainCall::OnDisable() {
  if (booth_) booth_->Destroy();
}

}  // namespace qv
