#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/tables/ZrDataTable.h"

namespace qv {

struct MegaSaleDescriptionData {
  std::string skillID;
  std::vector<std::string> descriptions;
  QV_FIELDS(skillID, descriptions)
};

struct AttribulteSkillData {
  std::string skillID;
  std::string skillDescription;
  QV_FIELDS(skillID, skillDescription)
};

struct ConfigAttributeSkill : ZrDataTable<AttribulteSkillData> {
  /// The wait before a skill fires, in percent of the song's notes.
  float minDelaySkill = 0;
  float maxDelaySkill = 0;
  std::vector<MegaSaleDescriptionData> lsMegaSaleDescriptionDatas;
  QV_FIELDS(records, minDelaySkill, maxDelaySkill, lsMegaSaleDescriptionDatas)

  static const ConfigAttributeSkill* Instance();

  const AttribulteSkillData& GetAttribulteSkillData(std::string_view skillID) const;
  /// One of the skill's sales texts, at random.
  const std::string& GetMegaSaleDescription(std::string_view skillID) const;
};

}  // namespace qv
