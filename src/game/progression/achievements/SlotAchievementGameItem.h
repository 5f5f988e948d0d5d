#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "game/progression/StatusAchievementItem.h"

namespace qv {

/// One achievement at its present step.
class SlotAchievementGameItem : public CellView {
 public:
  /// By step.
  static constexpr std::array lsSpriteDisk{"disk_bronze", "disk_silver", "disk_gold", "disk_platinum", "disk_diamond"};

  void Awake() override;

  void OnSetup(std::string id);
  void OnClaimedClicked();

  Ref<Image> imgDisk, imgItem, imgItemClaim;
  /// One for each step, lit once it is claimed.
  std::vector<Ref<Node>> lsGoDisks;
  Ref<Label> txtTitle, txtDescription, txtReward, txtRewardClaim;
  GoalDisplay goal;

 private:
  void Refresh() { OnSetup(idAchievement); }
  void ShowReward();
  void Grant();

  std::string idAchievement;
  int reward = 0;
  std::string item;
};

}  // namespace qv
