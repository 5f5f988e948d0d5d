#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace qv {

class Button;
class UIDailyReward;

struct DailyRewardItemData {
  /// The day of the cycle, from 0.
  int index = 0;
  std::string reward;
  int currentDate = 0;
  bool isClaimed = false;
};

/// One day of the login calendar.
class DailyRewardItem : public Component {
 public:
  void OnSetup(UIDailyReward* ui, DailyRewardItemData data);
  void EnableSelected(bool isEnable);
  void OnItemClicked();
  void SetClaimReward();
  /// A missed day is had for an ad.
  void OnReclaimClicked();

  Ref<Node> goChecked, goSelect, goNormal;
  Ref<Node> templateItem, transContentItem;
  Ref<Button> btnReclaim;
  Ref<UIDailyReward> uiDailyReward;
  DailyRewardItemData dailyRewardItemData;

 private:
  /// What an ad was started for. The cycle may end while it plays.
  struct Reclaim {
    std::string reward;
    std::string cycleStart;
  };

  bool IsMissed() const;
  void PayReclaim();

  std::optional<Reclaim> reclaim_;
};

}  // namespace qv
