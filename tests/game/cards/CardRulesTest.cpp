/*
 * Tests the card rules without screens: levelling up, the sale offer after a row of level-ups,
 * placing a card in a deck and sorting. The first two work on the starter card in the save and
 * relaunch the game before checking, so they prove what was stored and not just what was in
 * memory. The costs come from the config tables, so the tests follow a change of balance.
 */
#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "game/cards/collection/CardOrder.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/CardLevels.h"
#include "game/cards/rules/Decks.h"
#include "game/cards/rules/UpgradeOffer.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigRarity.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

class CardRules : public GameFixture {
 protected:
  static const RarityData& Rules() { return ConfigRarity::Instance()->GetRarityDataByID(CharacterRarity::Common); }
  // Looked up anew at each call, so that a check after Relaunch reads the loaded save and not an
  // object from before it.
  static CharacterUnlockedData& Card() { return *OwnedCard(kStarterCardId); }
  static int Achieved(AchievementGameIndex index) {
    return CurrentSave().GetAchievementGameData(std::to_string(static_cast<int>(index)))->progress;
  }
};

TEST_F(CardRules, ALevelUpIsStoredWholeOrNotAtAll) {
  const int copies = Rules().GetFlagByLevel(0), coins = Rules().GetCoinByLevel(0), top = Rules().maxLevel;
  struct State {
    int level, copies, coins;
    bool operator==(const State&) const = default;
  };
  // Level 1 pays the cost at index 0. With 3 copies and 5 coins more than that, the card ends at
  // level 2 with 3 and 5 left. A refused level-up leaves the three numbers as they were.
  const struct {
    const char* name;
    State before, after;
  } cases[] = {
      {"exactly enough", {1, copies, coins}, {2, 0, 0}},
      {"spare copies carry over", {1, copies + 3, coins + 5}, {2, 3, 5}},
      {"a coin short", {1, copies, coins - 1}, {1, copies, coins - 1}},
      {"a copy short", {1, copies - 1, coins}, {1, copies - 1, coins}},
      {"at the top", {top, 999, 99999}, {top, 999, 99999}},
  };
  for (const auto& [name, before, after] : cases) {
    Card().level = before.level;
    Card().flagCharacter = before.copies;
    CurrentSave().Coin = before.coins;
    // Gives a refused row something to reload. LevelUpCard has to store its own result, since
    // nothing saves between it and Relaunch.
    GameSaveManager::Save();
    EXPECT_EQ(LevelUpCard(kStarterCardId), before != after) << name;
    Relaunch();
    EXPECT_EQ((State{Card().level, Card().flagCharacter, CurrentSave().Coin}), after) << name;
  }
  // The first two rows succeed, and their progress adds up across the relaunches. Being at the top
  // already does not count as reaching it.
  EXPECT_EQ(Achieved(AchievementGameIndex::UpgradeCard), 2);
  EXPECT_EQ(Achieved(AchievementGameIndex::MaxLevelCard), 0);
}

TEST_F(CardRules, LevelUpsInARowThatUseUpTheCopiesEarnAnOffer) {
  const int streak = ConfigDefault::Instance()->maxCountUpgradeCardMegaSale;
  CurrentSave().Coin = 99999;
  // The counter is already full, but for another card. The first level-up here must start a new
  // count, or the offer would come too early.
  CurrentSave().idCardUpgrade = "another card";
  CurrentSave().countUpgradeCardSameTime = streak;
  for (int done = 0; done < streak; ++done) {
    // Granting exactly the copies needed leaves none over, which an offer requires.
    Card().flagCharacter = NextLevelOf(Card()).copiesNeeded;
    ASSERT_TRUE(LevelUpCard(kStarterCardId));
    if (done + 1 < streak) EXPECT_FALSE(AddMegaSaleOffer(Card()));
  }
  ASSERT_TRUE(AddMegaSaleOffer(Card()));
  Relaunch();
  const auto* sold = FindBy(CurrentSave().lsMegaSaleOfferDatas.at(0)->lsMegaSaleItemDatas, &SaleItemData::isCard, true);
  ASSERT_TRUE(sold);
  EXPECT_EQ(sold->idItem, kStarterCardId);
  // After `streak` level-ups from level 1 the card stands at level streak + 1, whose next cost has
  // index `streak`. The offer thus covers the next two level-ups: with a streak of 3, the costs at
  // indices 3 and 4.
  EXPECT_EQ(sold->amount, Rules().GetFlagByLevel(streak) + Rules().GetFlagByLevel(streak + 1));

  Card().flagCharacter = NextLevelOf(Card()).copiesNeeded;
  EXPECT_FALSE(AddMegaSaleOffer(Card())) << "another level-up is possible";

  // Sets the card one level below the top, so this level-up spends the copies and also reaches the
  // last level.
  Card().level = Rules().maxLevel - 1;
  Card().flagCharacter = NextLevelOf(Card()).copiesNeeded;
  ASSERT_TRUE(LevelUpCard(kStarterCardId));
  EXPECT_FALSE(AddMegaSaleOffer(Card())) << "no level is left";
  EXPECT_EQ(Achieved(AchievementGameIndex::MaxLevelCard), 1);
}

TEST_F(CardRules, ADeckNeverHoldsACardTwice) {
  const struct {
    int slot;
    // Slots count from 0. A card that is already in the deck trades places: A goes to slot 2, and
    // C, which was there, moves to slot 0.
    const char *card, *deck;
  } cases[] = {{2, "X", "A-B-X-D-E"}, {2, "A", "C-B-A-D-E"}, {2, "C", "A-B-C-D-E"}};
  for (const auto& [slot, card, deck] : cases) {
    EXPECT_EQ(Join(WithCardInSlot(Split("A-B-C-D-E", '-'), slot, card), "-"), deck);
  }
}

TEST_F(CardRules, SortingKeepsTheOrderOfEqualCards) {
  using enum CharacterRarity;
  const std::vector<SortableCard> cards{
      {"a", Epic, "Arena 1"}, {"b", Common, "Arena 2"}, {"c", Common, "Arena 1"}, {"d", Rare, "Arena 2"}};
  // By rarity alone, b and c are both Common and keep their input order, then come d and a.
  EXPECT_EQ(Join(SortCards(cards, false), ""), "bcda");
  // With `true` the arena goes first and rarity decides within it: "ca" from Arena 1, then "bd"
  // from Arena 2.
  EXPECT_EQ(Join(SortCards(cards, true), ""), "cabd");
}

}  // namespace
}  // namespace qv
