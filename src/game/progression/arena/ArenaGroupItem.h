#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class ArenaRewardItem;
class Image;
class Label;
class NodeSpec;
class SlotCardGameItem;
class TrophyRoad;
struct ArenaData;

/// One arena on the ladder, with the road into it and the rewards beyond it.
class ArenaGroupItem : public Component {
 public:
  void OnInit(const std::string& idArena);
  void OnSetup();
  void ShowInfoArenaClicked();

  const ArenaData* arenaData = nullptr;
  Ref<Label> txtArenaName, txtArenaID, txtTrophyUnlock, txtTalent;
  Ref<Image> imgStage, imgArena;
  Ref<TrophyRoad> road;
  std::vector<Ref<SlotCardGameItem>> lsSlotCardUnlocks;
  std::vector<Ref<ArenaRewardItem>> lsArenaRewardItems;
  /// Where the road into this arena starts.
  int trophyFirstReward = 0;

 private:
  void ShowUnlockedCards();
  void ShowRewards();
};

/// The row lies in a holder of its height, which keeps its place on the ladder while it is switched off.
NodeSpec ArenaGroupCell(int rewardCount);

}  // namespace qv
