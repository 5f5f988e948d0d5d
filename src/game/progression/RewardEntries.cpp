/*
 * Fills a container with reward entries cloned from a template.
 */
#include "game/progression/RewardEntries.h"

#include "engine/scene/Node.h"
#include "game/cards/claimed/CardItemClaimed.h"

namespace qv {

void ShowRewardEntries(Node& container, const Node& templateItem, const std::vector<Reward>& rewards) {
  // The template must not be among these children, as it is cloned only after they are destroyed.
  container.DestroyChildren();
  for (const Reward& reward : rewards) {
    Node& entry = *templateItem.Clone(&container);
    // Lets a hidden template serve as the model.
    entry.SetActive(true);
    entry.Get<CardItemClaimed>()->OnSetup(reward.id, reward.amount);
  }
}

}  // namespace qv
