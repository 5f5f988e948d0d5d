#include "game/rhythm/MatchHost.h"

#include "engine/render/Particles.h"
#include "game/rhythm/effects/ConvertEffectFromJson.h"

namespace qv::Tessaline {

void MatchHost::OnSetupGameplay(const std::string& nameSong) {
  convertEffectFromJson->OnConvertOnConvertJsonJson(nameSong);
  convertEffectFromJson->GetTemplateAnimationBeat(nameSong);
}

void MatchHost::PlayVFXEndNote(Node* transNote) { convertEffectFromJson->CheckAndUseEndNoteVFX(*transNote); }

void MatchHost::PlayVFXHoldNote(Node* transNote) {
  convertEffectFromJson->CheckAndUseHoldNoteVFX(*transNote);
  convertEffectFromJson->PlayAnimationNote(ActionAnimationBeat::HoldNote);
}

void MatchHost::PlayVFXCoinNote(Node* transNote) { convertEffectFromJson->ShowCoinNoteVFX(*transNote); }

void MatchHost::DisableHoldNoteVFX() { convertEffectFromJson->DisableHoldNoteVFX(); }

void MatchHost::EnableVFXGameplay(bool isEnable) {
  for (Particles* line : lsVFXLines) {
    if (isEnable == line->emitter.IsEmitting()) continue;
    isEnable ? line->Play() : line->Stop();
  }
}

}  // namespace qv::Tessaline
