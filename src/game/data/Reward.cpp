/*
 * Turns reward texts into rewards and tells what their ids mean. `ParseRewards` splits a list and
 * passes each entry to `ParseReward`, which keeps the id as it is written. `Kind` works the
 * meaning out on demand, asking `Rarity` and `PackIndex`, whose results are positions in the id
 * tables.
 */
#include "game/data/Reward.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv {
namespace {

// In the order of `CharacterRarity`, since the position is cast to it. No id here stands for
// `Legendary`.
constexpr std::array kRandomCardIds = {"CardCommon", "CardRare", "CardEpic"};
constexpr std::array kPackIds = {"PackStandard", "PackPremium", "PackUltimate"};

}  // namespace

RewardKind Reward::Kind() const {
  // The first match wins, so the order matters: an id with "Coin" anywhere in it is a coin,
  // whatever else it contains.
  if (Contains(id, "Coin")) return RewardKind::Coin;
  if (Contains(id, "Gem")) return RewardKind::Gem;
  if (Rarity()) return RewardKind::RandomCard;
  if (PackIndex()) return RewardKind::Pack;
  if (Contains(id, "Ovy_")) return RewardKind::Card;
  if (Contains(id, "AdTicket")) return RewardKind::AdTicket;
  return RewardKind::Unknown;
}

std::optional<CharacterRarity> Reward::Rarity() const {
  for (int rarity = 0; rarity < Count(kRandomCardIds); ++rarity) {
    if (Contains(id, kRandomCardIds[rarity])) return static_cast<CharacterRarity>(rarity);
  }
  return std::nullopt;
}

std::optional<int> Reward::PackIndex() const {
  for (int index = 0; index < Count(kPackIds); ++index) {
    // A pack's id must match in full, while a random card's may have more text around it.
    if (id == kPackIds[index]) return index;
  }
  return std::nullopt;
}

std::optional<Reward> ParseReward(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, ':');
  const std::optional<int> amount = pieces.size() > 1 ? ParseInt(pieces[1]) : std::nullopt;
  if (amount) return Reward{pieces[0], *amount};
  // The empty text is how a table says "no reward".
  if (!text.empty()) Log::Warning("Skipping the malformed reward \"{}\"", text);
  return std::nullopt;
}

std::vector<Reward> ParseRewards(std::string_view list) {
  std::vector<Reward> rewards;
  // As "-" parts the entries, a list cannot hold a negative amount: "Coin:-5" falls apart into
  // "Coin:" and "5".
  for (const std::string& text : Split(list, '-')) {
    if (std::optional<Reward> reward = ParseReward(text)) rewards.push_back(std::move(*reward));
  }
  return rewards;
}

}  // namespace qv
