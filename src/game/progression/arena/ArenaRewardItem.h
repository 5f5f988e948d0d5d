#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

class CardItemClaimed;
class Label;
class NodeSpec;
class SlotCardClaimedItem;
class TrophyRoad;

struct ArenaRewardItemData {
  bool isCard = false;
  std::string idItem;
  int number = 0;
  /// Also what the save knows the reward by.
  int trophyUnlock = 0;
  bool isClaimed = false;
  /// Where its stretch of the road starts.
  int trophyPrevReward = 0;
};

/// A reward on the road between two arenas.
class ArenaRewardItem : public Component {
 public:
  void OnSetup(ArenaRewardItemData reward);
  void UpdateProgressArena(int trophy);
  void OnClaimedClicked();

  Ref<Node> goCheck, goClaim;
  Ref<CardItemClaimed> cardItemClaimed;
  Ref<SlotCardClaimedItem> slotCardClaimedItem;
  Ref<Label> txtTrophyUnlock;
  Ref<TrophyRoad> road;
  ArenaRewardItemData data;

 private:
  void ClaimedCard(const std::string& cardID) const;
  void ClaimItem() const;
};

inline constexpr float kArenaRewardHeight = 200;

NodeSpec ArenaRewardView(ArenaRewardItem& item);

}  // namespace qv
