/*
 * Dancers get their auras by cloning templates from a shared list: a skill ID picks the first
 * template whose name contains it, and the clone replaces the aura worn before.
 */
#include "game/match/skills/SkillController.h"

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "game/match/conductor/GameController.h"

namespace qv {

Node* SkillController::GetPrefabAuraSkillById(std::string_view idSkill) const {
  for (const Ref<Node>& aura : lsGoAuraSkills) {
    if (Contains(aura->name, idSkill)) return aura;
  }
  return lsGoAuraSkills.at(0);
}

void CharacterSkill::EnableVFXAura(bool isEnable) {
  if (goVFXAura) goVFXAura->SetActive(isEnable);
}

void CharacterSkill::LoadSkillAura(std::string_view idSkill) {
  if (goVFXAura && goVFXAura->name == idSkill) return;
  if (goVFXAura) goVFXAura->Destroy();
  // The clone is not switched on here; that is left to EnableVFXAura.
  goVFXAura = GameController::Instance()->skillController->GetPrefabAuraSkillById(idSkill)->Clone(GetNode());
  goVFXAura->SetLocalPosition({0, 0, 0});
}

}  // namespace qv
