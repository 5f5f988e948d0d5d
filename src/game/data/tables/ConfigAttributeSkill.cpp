/*
 * Serves skill descriptions and sales texts from two separate lists that share the skill id as
 * their key.
 */
#include "game/data/tables/ConfigAttributeSkill.h"

#include "engine/core/Lists.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigAttributeSkill* ConfigAttributeSkill::Instance() {
  return LoadTable<ConfigAttributeSkill>("ConfigAttributeSkill");
}

const AttribulteSkillData& ConfigAttributeSkill::GetAttribulteSkillData(std::string_view skillID) const {
  return FirstOrFront(records, &AttribulteSkillData::skillID, skillID);
}

const std::string& ConfigAttributeSkill::GetMegaSaleDescription(std::string_view skillID) const {
  const auto* skill = FindBy(lsMegaSaleDescriptionDatas, &MegaSaleDescriptionData::skillID, skillID);
  // A skill without sales texts of its own gets the first text of the first entry, without a draw.
  return skill ? DrawOne(skill->descriptions) : FrontOf(FrontOf(lsMegaSaleDescriptionDatas).descriptions);
}

}  // namespace qv
