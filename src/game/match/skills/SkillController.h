#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class SkillController : public Component {
 public:
  /// The hidden auras that dancers copy, each named after its skill.
  std::vector<Ref<Node>> lsGoAuraSkills;

  /// The first aura for a skill that has none.
  Node* GetPrefabAuraSkillById(std::string_view idSkill) const;
};

/// On a dancer: the aura that she wears while her card's skill runs.
class CharacterSkill : public Component {
 public:
  Ref<Node> goVFXAura;

  void Start() override { EnableVFXAura(false); }
  void EnableVFXAura(bool isEnable);
  void LoadSkillAura(std::string_view idSkill);
};

}  // namespace qv
