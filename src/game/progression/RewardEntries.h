#pragma once

#include <vector>

#include "game/data/Reward.h"

namespace qv {

class Node;

/// Replaces the container's children by one copy of `templateItem`, a `CardItemClaimed`, for each reward.
void ShowRewardEntries(Node& container, const Node& templateItem, const std::vector<Reward>& rewards);

}  // namespace qv
