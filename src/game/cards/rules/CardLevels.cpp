/*
 * Works out what an owned card's next level costs and what its levels are worth, and carries out
 * the level-up. Costs come from the table of the card's rarity and gains from the card itself,
 * both indexed by LevelIndex, which counts from the rarity's start level. LevelUpCard checks
 * everything first, then changes the save, stores it and tells the observers.
 */
#include "game/cards/rules/CardLevels.h"

#include "engine/core/Math.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigRarity.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"

namespace qv {
namespace {

const RarityData& RulesOf(const CharacterUnlockedData& owned) {
  return ConfigRarity::Instance()->GetRarityDataByID(owned.rarity);
}

// Expects the card after its level has gone up, since the test for the top level looks at the new
// level.
void CountLevelUp(GameSave& save, const CharacterUnlockedData& raised) {
  // The streak must be worked out before the id is overwritten. Raising A, A, B leaves 1, 2, 1.
  save.countUpgradeCardSameTime = save.idCardUpgrade == raised.idCard ? save.countUpgradeCardSameTime + 1 : 1;
  save.idCardUpgrade = raised.idCard;
  save.UpdateDailyQuest(DailyQuestIndex::UpgradeCard, 1);
  save.UpdateSeasonalQuest(SeasonalQuestIndex::UpgradeCard, 1);
  if (NextLevelOf(raised).isMaxLevel) save.SaveAchievementGame(AchievementGameIndex::MaxLevelCard, 1);
  save.SaveAchievementGame(AchievementGameIndex::UpgradeCard, 1);
  // Hands over the whole talent score, not the amount gained, hence no addition to the progress.
  save.SaveAchievementGame(AchievementGameIndex::ReachTalent, GameUlti::GetTalentScore(), false, false,
                           /*isAdditionProgress=*/false);
}

}  // namespace

float NextLevel::Progress() const {
  // Also guards the division: past this line fewer copies are held than needed, so with a count of
  // 0 or more the divisor is above 0. Holding 3 of 10 gives 0.3.
  if (isMaxLevel || HasCopies()) return 1;
  return Clamp01(static_cast<float>(copiesHeld) / static_cast<float>(copiesNeeded));
}

int LevelIndex(const CharacterUnlockedData& owned) {
  const RarityData& rules = RulesOf(owned);
  // With levels from 3 to 10, level 5 gives 2, and a level of 12 is held at 7.
  return std::clamp(owned.level, rules.startLevel, rules.maxLevel) - rules.startLevel;
}

// The costs are looked up even at the top level, so check `isMaxLevel` before using them.
NextLevel NextLevelOf(const CharacterUnlockedData& owned) {
  const RarityData& rules = RulesOf(owned);
  return {.copiesHeld = owned.flagCharacter,
          .copiesNeeded = rules.GetFlagByLevel(LevelIndex(owned)),
          .coins = rules.GetCoinByLevel(LevelIndex(owned)),
          .isMaxLevel = owned.level >= rules.maxLevel};
}

CharacterUnlockedData BeforeLevelUp(CharacterUnlockedData owned) {
  // Works on a copy, so the save is untouched. The level drops first, so that the cost added back
  // is the one that was paid: 12 copies less 10 left 2, and 2 + 10 is 12 again. The card must have
  // had at least one level-up.
  --owned.level;
  owned.flagCharacter += NextLevelOf(owned).copiesNeeded;
  return owned;
}

CardStats StatsAt(const CardCharacterData& card, int levelIndex) {
  CardStats stats{card.vocal, card.visual, card.dance};
  // Index 2 adds the gains of steps 0 and 1 to the base values; index 0 gives the base values
  // alone.
  for (int step = 0; step < levelIndex; ++step) {
    const CardStats gains = GainsAt(card, step);
    stats = {stats.vocal + gains.vocal, stats.visual + gains.visual, stats.dance + gains.dance};
  }
  return stats;
}

CardStats GainsAt(const CardCharacterData& card, int levelIndex) {
  return {card.VocalUpgrade(levelIndex), card.VisualUpgrade(levelIndex), card.DanceUpgrade(levelIndex)};
}

bool LevelUpCard(const std::string& cardId) {
  GameSave& save = CurrentSave();
  const auto owned = OwnedCard(cardId);
  if (!owned) return false;
  // Taken before the level rises, because the price is that of the old level. HasCopies is false
  // at the top level, which ends the call there too.
  const NextLevel next = NextLevelOf(*owned);
  if (!next.HasCopies() || save.Coin < next.coins) return false;

  ++owned->level;
  owned->flagCharacter -= next.copiesNeeded;
  save.AddCoin(-next.coins);
  CountLevelUp(save, *owned);
  GameSaveManager::Save();
  // Sent after the save, so that observers find the new level and the coins already paid.
  Notify(ObserverNameEvent::UPGRADE_CARD_CHARACTER, cardId);
  return true;
}

}  // namespace qv
