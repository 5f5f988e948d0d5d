#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Button;
class Image;
class Label;
class UISongAchievement;
struct AchievementData;

/// One mission of a song. The whole row is its claim button.
class SlotAchievementItem : public Component {
 public:
  void OnSetup(int song, int indexMission, UISongAchievement* screen);
  void EnableReward(bool isClaimable);
  void OnClaimRewardMissionClicked();

  Ref<Label> txtTitle, txtReward, txtProgress;
  Ref<Image> imgProgress, imgIcon, imgItem;
  Ref<Node> goNotify;
  Ref<Button> btnClaim;

 private:
  bool PaysGems() const;
  void Pay() const;

  const AchievementData* achievementData = nullptr;
  int idSong = 0;
  int idMission = 0;
  Ref<UISongAchievement> parent;
};

}  // namespace qv
