#include "engine/motion/Animator.h"
#include "game/cast/Dances.h"
#include "game/cast/previews/Booth.h"
#include "game/data/save/GameSave.h"
#include "game/match/conductor/ChartChoice.h"
#include "game/match/conductor/GameController.h"
#include "game/match/stage/StageLayout.h"
#include "game/services/sound/SoundManager.h"

namespace qv {

/// Most matches show no preview, so the booth waits until it is asked for.
void GameController::PreparePreviews() {
  if (goRenderCharacter) return;
  goRenderCharacter = CreateBooth("RenderCharacter", GetNode(), stage::kPreviewLayer);
  goCharMain = CreateDancer(kStarterCardId, *goRenderCharacter, DancerMedley::kDefault);
  goCharSubscription = CreateDancer(kSubscriptionCard, *goRenderCharacter, DancerMedley::kOffer);
  goCharSubscription->SetActive(false);
}

void GameController::EnableRenderCharacter(bool isEnable) {
  if (isEnable) PreparePreviews();
  if (goRenderCharacter) goRenderCharacter->SetActive(isEnable);
}

void GameController::ShowCharMain() {
  EnableRenderCharacter(true);
  goCharMain->SetActive(true);
  goCharSubscription->SetActive(false);
}

void GameController::ShowCharSubscription() {
  EnableRenderCharacter(true);
  goCharMain->SetActive(false);
  goCharSubscription->SetActive(true);
}

void GameController::LoadCharacterOffer(std::string_view charID) {
  EnableRenderCharacter(true);
  if (goCharOffer) goCharOffer->Destroy();
  goCharOffer = CreateDancer(charID, *goRenderCharacter, DancerMedley::kOffer);
  goCharMain->SetActive(false);
  goCharSubscription->SetActive(false);
}

void GameController::PlayAnimationTalk() {
  if (goCharMain) goCharMain->Get<Animator>()->SetTrigger(DancerTrigger::kTalk);
}

void GameController::PlayAnimationIdle() {
  if (goCharMain) goCharMain->Get<Animator>()->SetTrigger(DancerTrigger::kReset);
}

void GameController::PlaySoundSongItem(int id) {
  playSongItem = LoadSongChart(id);
  if (!playSongItem || !playSongItem->clip) return;
  SoundManager& sound = *SoundManager::Instance();
  const Vec2 range = playSongItem->playTimeSound;
  if (range != Vec2(0)) return sound.PlayBGMInTime(playSongItem->clip, range.x, range.y, true);
  sound.AddSoundBGM(playSongItem->clip);
  sound.PlaySoundBGM(1, true);
}

}  // namespace qv
