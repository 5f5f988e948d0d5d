/*
 * Shows characters in two booths far below the scenes, one for the starter and an offered
 * character, the other for the leader. PreparePreviews makes the booths and the starter once, on
 * first need, and the methods that rely on them call it first. Offered and leader characters are
 * destroyed and made anew at each load.
 */
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/motion/Animator.h"
#include "engine/render/Particles.h"
#include "engine/scene/Node.h"
#include "game/cast/Dances.h"
#include "game/cast/previews/Booth.h"
#include "game/data/save/SaveGroups.h"
#include "game/data/utilities/GameUlti.h"
#include "game/theme/Palette.h"

namespace qv {
namespace {

// Both booths stand in the same place, so only their different layers keep each camera from seeing
// the other's dancer.
constexpr int kPreviewLayer = 11;
constexpr int kLeaderLayer = 13;
/// Beyond the reach of every scene's cameras.
constexpr Vec3 kBoothPlace{0, -1000, 0};

// Accepts an empty reference, and leaves it null so that later checks don't find a destroyed node.
void Discard(Ref<Node>& node) {
  if (node) node->Destroy();
  node = nullptr;
}

void BuildOnlineBonusEffect(Node& node) {
  node.Add<Particles>(ParticleSettings{.picture = Sprite::Find("sparkle"),
                                       .additive = true,
                                       .looping = true,
                                       .rate = 14,
                                       .shape = EmitterShape::Box,
                                       .extent = {0.7f, 0.1f, 0.4f},
                                       .lifetime = {1.4f, 2.2f},
                                       .speed = {0.5f, 1},
                                       .size = {0.1f, 0.24f},
                                       .colors = {palette::kGold, palette::kCyan, kWhite},
                                       .sizeOverLife = {0, 1, 1, 0}});
}

}  // namespace

void GameUlti::PreparePreviews() {
  // This one reference stands for the whole set: both booths and the starter are made together.
  if (goRenderCharacter) return;
  goRenderCharacter = CreateBooth("RenderCharacter", GetNode(), kPreviewLayer);
  goRenderLeaderCharacter = CreateBooth("RenderLeaderCharacter", GetNode(), kLeaderLayer);
  goCharMain = CreateDancer(kStarterCardId, *goRenderCharacter, DancerMedley::kDefault);
  // Takes back the dance that CreateDancer has just triggered, so the starter doesn't begin with
  // it when shown.
  goCharMain->Get<Animator>()->ResetTrigger(DancerTrigger::kDance);
  goCharMain->SetActive(false);
  for (Node* booth : {goRenderCharacter.Get(), goRenderLeaderCharacter.Get()}) booth->SetLocalPosition(kBoothPlace);
}

void GameUlti::ShowCharMain() {
  // These are only hidden and keep their references; each is missing until its first load.
  for (Node* preview : {goLeaderCharacter.Get(), goCharOffer.Get()}) {
    if (preview) preview->SetActive(false);
  }
  EnableRenderCharacter(true);
  EnableTutorialCharacter(true);
}

void GameUlti::EnableRenderCharacter(bool isEnable) {
  // Switching off builds nothing, as a booth that doesn't exist yet needs no hiding.
  if (isEnable) PreparePreviews();
  if (goRenderCharacter) goRenderCharacter->SetActive(isEnable);
}

void GameUlti::EnableRenderLeaderCharacter(bool isEnable) {
  if (isEnable) PreparePreviews();
  if (goRenderLeaderCharacter) goRenderLeaderCharacter->SetActive(isEnable);
}

void GameUlti::EnableTutorialCharacter(bool isEnable) {
  // Prepares even when hiding, because goCharMain is used without a null check. The booth isn't
  // switched on here; that takes EnableRenderCharacter.
  PreparePreviews();
  goCharMain->SetActive(isEnable);
}

void GameUlti::PlayAnimationTalk() {
  PreparePreviews();
  goCharMain->Get<Animator>()->SetTrigger(DancerTrigger::kTalk);
}

void GameUlti::PlayAnimationIdle() {
  PreparePreviews();
  goCharMain->Get<Animator>()->SetTrigger(DancerTrigger::kReset);
}

void GameUlti::LoadCharacterOffer(std::string_view charID) { LoadPreview(charID, DancerMedley::kOffer); }

void GameUlti::LoadCharacterOnlineBonus(std::string_view charID) {
  // Comes first, as it makes sure of the booth that the effect is attached to.
  LoadPreview(charID, DancerMedley::kOnlineBonus);
  Discard(goVFX);
  goVFX = Node::Create("OnlineBonusEffect", goRenderCharacter, BuildOnlineBonusEffect);
}

// Leaves the booth and the starter as they are; ShowCharMain brings the starter back.
void GameUlti::DestroyCharacterOffer() {
  Discard(goCharOffer);
  Discard(goVFX);
}

Node* GameUlti::LoadCharacterLeaderMainMenu(std::string_view charID) {
  EnableRenderLeaderCharacter(true);
  // The node that the previous call returned is destroyed here, so callers must not hold on to it
  // past the next load.
  Discard(goLeaderCharacter);
  goLeaderCharacter = CreateDancer(charID, *goRenderLeaderCharacter, DancerMedley::kLeader);
  return goLeaderCharacter;
}

void GameUlti::LoadPreview(std::string_view charID, std::string_view medley) {
  // Must come before the rest: on the first load it creates the booth that the dancer stands in,
  // and the starter that is hidden below.
  EnableRenderCharacter(true);
  Discard(goCharOffer);
  goCharOffer = CreateDancer(charID, *goRenderCharacter, medley);
  goCharMain->SetActive(false);
  Log::Info("load character: {}", charID);
}

}  // namespace qv
