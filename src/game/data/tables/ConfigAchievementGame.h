#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "game/data/tables/ZrDataTable.h"

namespace qv {

/// An achievement in steps. The data fields hold a piece for each step, joined by "-", which replaces "{0}".
struct AchievementGameItem {
  /// The number of its `AchievementGameIndex`.
  std::string id;
  std::string title;
  std::string titleData;
  std::string description;
  /// The targets.
  std::string descriptionData;
  std::string reward;
  std::string rewardItemData;
  QV_FIELDS(id, title, titleData, description, descriptionData, reward, rewardItemData)

  int GetLengthAchievement() const;
  /// Past the last step these give -1, -1 and an empty text.
  int GetTargetAchievement(int step) const;
  int GetRewardAchievement(int step) const;
  std::string GetRewardItemAchievement(int step) const;
  /// Past the last step these give the last step's text.
  std::string GetTitleAchievement(int step) const;
  std::string GetDescriptionAchievement(int step) const;
};

struct ConfigAchievementGame : ZrDataTable<AchievementGameItem> {
  QV_FIELDS(records)

  static const ConfigAchievementGame* Instance();

  const AchievementGameItem& GetAchievementGameByID(std::string_view id) const;
};

}  // namespace qv
