#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/GameEnums.h"

namespace qv {

enum class RewardKind { Unknown, Coin, Gem, RandomCard, Pack, Card, AdTicket };

/// One entry of a reward text: "Coin:100", "CardRare:3", "PackPremium:1", "Ovy_23_R1:5".
struct Reward {
  RewardKind Kind() const;
  /// Of a `RandomCard`.
  std::optional<CharacterRarity> Rarity() const;
  /// Of a `Pack`: 0 Standard, 1 Premium, 2 Ultimate.
  std::optional<int> PackIndex() const;

  std::string id;
  int amount = 0;
};

/// None, with a warning, when the text is not "<id>:<amount>".
std::optional<Reward> ParseReward(std::string_view text);
/// The well-formed entries of a list joined by "-".
std::vector<Reward> ParseRewards(std::string_view list);

}  // namespace qv
