
/*
 * Checks the arenas and what hangs on them: their order and trophies, the cards they unlock, their
 * packs, the trophy road and the first cards of a new player. CheckArenaRules walks the arenas in
 * table order, because the position decides which rules apply, and then runs the checks that
 * concern no single arena. Problems are collected in the shared Audit, and a failed check skips no
 * more than what needs the missing row.
 */
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/cards/packs/PackRules.h"
#include "game/data/Pieces.h"
#include "game/data/remote/Keys.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/data/tables/Lookup.h"
#include "studio/rules/Audit.h"
#include "studio/rules/TableRules.h"

namespace qv::studio {
namespace {

constexpr int kArenas = 7;
// The early thresholds build on this: 3 * 15 = 45 and 6 * 15 = 90. Change them together.
constexpr int kTrophiesForWin = 15;
/// The first hour is paced by three and by six wins.
constexpr int kEarlyThresholds[] = {0, 45, 90};
/// From here on, the future-card offer sells an arena's first card as an Epic.
constexpr int kFirstArenaWithFutureCard = 3;
constexpr int kStartingCoins = 500;
const std::vector<std::string_view> kRoadItems = {"Coin", "Gem", "CardCommon", "CardRare", "CardEpic"};

// The position counts from 0, so the row at position 0 must be "Arena 1".
void CheckArena(Audit& audit, const ArenaData& arena, int position) {
  const std::string& id = arena.arenaID;
  audit.Require(id == fmt::format("Arena {}", position + 1), "{} stands where Arena {} belongs", id, position + 1);
  audit.Require(arena.TrophyWin() == kTrophiesForWin && arena.TroyphyLose() < 0,
                "{} must give {} trophies and write its loss negative", id, kTrophiesForWin);
  // From position 3 on there is no early threshold, and this check accepts whatever the arena has.
  audit.Require(!HasIndex(kEarlyThresholds, position) || arena.trophyUnlock == kEarlyThresholds[position],
                "{} opens at the wrong trophies", id);
  audit.Require(FindBy(audit.ConfigStage.lsStageDatas, &StageData::arenaID, id), "ConfigStage lacks {}", id);
  audit.Require(!audit.ConfigArenaReward.GetListArenaRewardByArenaID(id).empty(), "ConfigArenaReward lacks {}", id);

  // Keeps the order of the unlock list, since the last check looks at its front. An unknown card
  // is reported by NeedCard and left out, so the front is then the first card that exists.
  std::vector<std::string> rarities;
  for (const auto& cardID : Split(arena.characterUnlockData, ',')) {
    if (const auto* card = audit.NeedCard(cardID, id)) rarities.push_back(card->rarity);
  }
  for (const char* rarity : {"Common", "Rare", "Epic"}) {
    // Only the arena at position 0 must offer all three rarities.
    audit.Require(position > 0 || Contains(rarities, rarity), "{} unlocks no {} card", id, rarity);
  }
  // Position 3 is Arena 4, the first arena that this binds.
  audit.Require(position < kFirstArenaWithFutureCard || FrontOf(rarities) == "Epic",
                "the first card of {} must be Epic", id);
}

void CheckTrophyRoad(Audit& audit) {
  const auto& rewards = audit.ConfigArenaReward.records;
  // Two rewards at the same number of trophies are an error, even if they belong to different
  // arenas.
  audit.RequireDistinct(Column(rewards, &ArenaRewardData::trophyUnlock), "ConfigArenaReward");
  for (const auto& reward : rewards) {
    const std::string user = fmt::format("the reward at {} trophies", reward.trophyUnlock);
    if (const auto* arena = audit.NeedArena(reward.arenaID, user)) {
      // If the next arena is the arena itself, there is none above it and the range has no upper
      // end. Otherwise both ends are excluded: between arenas that open at 0 and 45, a reward must
      // stand above 0 and below 45.
      const auto& next = audit.ConfigArena.GetNextArena(reward.arenaID);
      audit.Require(
          reward.trophyUnlock > arena->trophyUnlock && (&next == arena || reward.trophyUnlock < next.trophyUnlock),
          "{} lies outside {}", user, reward.arenaID);
    }
    audit.Require(reward.RewardValue() > 0, "{} has no amount", user);
    if (reward.isCard) {
      audit.NeedCard(reward.ItemReward(), user);
    } else {
      audit.NeedOneOf(reward.ItemReward(), kRoadItems, user);
    }
  }
}

/// The pack's rarities are stored on the cards that it grants.
void CheckTutorialPack(Audit& audit, const PackGachaData& pack, std::string_view cardIDs, std::string_view user) {
  // The expected cards are one text, such as "Ovy_23_C1-Ovy_35_C1", whose pieces match the pack's
  // rarities slot by slot. Unequal lengths end the check, since the loop uses one index for both
  // lists.
  const auto ids = Split(cardIDs, '-');
  if (!audit.Require(ids.size() == pack.lsRarities.size(), "{} must hold {}", user, cardIDs)) return;
  for (int slot = 0; slot < Count(ids); ++slot) {
    const auto* card = audit.NeedCard(ids[slot], user);
    // A missing card passes here, because NeedCard has already reported it.
    audit.Require(!card || card->rarity == EnumName(pack.lsRarities[slot]), "{} has the wrong rarity for {}", user,
                  ids[slot]);
    // The remaining check concerns the card of the upgrade lesson alone.
    if (ids[slot] != audit.ConfigDefault.CharacterIDTutorial) continue;
    // Level 0 stands for the first level-up. If that costs 2 copies, the pack must hold at least
    // 3, and its price must not exceed the 500 starting coins.
    const auto& rarity = audit.ConfigRarity.GetRarityDataByID(pack.lsRarities[slot]);
    // The first copy is the card itself.
    audit.Require(
        AtOrLast(pack.lsNumberCards, slot) > rarity.GetFlagByLevel(0) && rarity.GetCoinByLevel(0) <= kStartingCoins,
        "{} must let a new player level up {}", user, ids[slot]);
  }
}

void CheckPacks(Audit& audit, const std::string& arenaID) {
  const auto* entry = FindBy(audit.ConfigPackGacha.lsArenaPackGachaDatas, &ArenaPackGachaData::arenaID, arenaID);
  if (!audit.Require(entry, "ConfigPackGacha lacks {}", arenaID)) return;
  const auto& tutorialCards = audit.ConfigDefault.lsIDCardUnlocks;
  for (const char* id : {"0", "1", "2", "4", "5"}) {
    const std::string user = fmt::format("pack {} of {}", id, arenaID);
    const auto* pack = FindBy(entry->lsPackGachaDatas, &PackGachaData::id, id);
    if (!audit.Require(pack, "{} is missing", user)) continue;
    // Rarities and copies are parallel lists with one entry for each card.
    audit.Require(!pack->lsRarities.empty() && pack->lsRarities.size() == pack->lsNumberCards.size(),
                  "{} needs copies for each card", user);
    audit.Require(Count(pack->lsRarities) <= kPackSlots, "{} has more cards than its screens have slots", user);
    audit.Require(!Contains(pack->lsRarities, CharacterRarity::Legendary), "{} draws a Legendary card", user);
    // Ids from kShopPackCount on are tutorial packs, and the first of them uses entry 0 of the
    // list. Lower ids give a negative index, which HasIndex turns away. The tutorial packs are
    // checked in every arena, not just the first.
    const int tutorial = IntOf(id) - kShopPackCount;
    if (HasIndex(tutorialCards, tutorial)) CheckTutorialPack(audit, *pack, tutorialCards[tutorial], user);
  }
}

void CheckTutorialCards(Audit& audit) {
  // The entries are compared as whole texts, so another order of the same cards fails as well.
  const auto& tunables = audit.ConfigDefault;
  audit.Require(tunables.lsNumberUnlockCards == std::vector{0, 2, 2}, "lsNumberUnlockCards must be 0, 2, 2");
  // They fill the new save's deck in its order, and bring the card of the upgrade lesson.
  audit.Require(AtOrLast(tunables.lsIDCardUnlocks, 1) == "Ovy_23_C1-Ovy_35_C1" &&
                    AtOrLast(tunables.lsIDCardUnlocks, 2) == "Ovy_13_C1-Ovy_25_R1-" + tunables.CharacterIDTutorial,
                "lsIDCardUnlocks does not fill the first deck");
}

}  // namespace

void CheckArenaRules(Audit& audit) {
  const auto& arenas = audit.ConfigArena.records;
  audit.Require(Count(arenas) == kArenas, "there must be {} arenas", kArenas);
  // Read once, ahead of the loop, so that a fault in this record is not reported again for each
  // arena.
  const auto coins = audit.Remote<ConfigCoin>(Keys::ConfigCoin).coinDefault;
  for (int position = 0; position < Count(arenas); ++position) {
    const std::string& id = arenas[position].arenaID;
    CheckArena(audit, arenas[position], position);
    CheckPacks(audit, id);
    audit.Require(FindBy(coins, &CoinStageData::arenaID, id), "{} lacks {}", Keys::ConfigCoin, id);
  }
  // Trim allows spaces after the commas of this list.
  for (const auto& id : Split(audit.remote[Keys::ConfigRating], ',')) audit.NeedArena(Trim(id), Keys::ConfigRating);
  CheckTrophyRoad(audit);
  CheckTutorialCards(audit);
}

}  // namespace qv::studio
