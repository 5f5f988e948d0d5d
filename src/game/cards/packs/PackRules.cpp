/*
 * Turns the opening of a pack into changes of the save. GrantPack counts the opening, then takes
 * the cards from one of two sources: DrawShopPack draws them at random by slot rarity, while
 * DrawTutorialPack takes the fixed set at the save's currentPackIndex and moves that index on.
 * Both return ids and copies as parallel lists, one entry for each slot. The save is written once,
 * at the end, so the counters, cards and index go out together.
 */
#include "game/cards/packs/PackRules.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/Pieces.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigPackGacha.h"

namespace qv {
namespace {

void CountOpening(GameSave& save, const PackGachaData& pack, bool isTutorialPack) {
  // The achievements of the shop packs must stay consecutive and in the order of the pack ids:
  // pack 2 counts toward OpenStandardPack + 2. Tutorial packs skip this, yet still count toward
  // both quests below.
  if (const int index = IntOf(pack.id); !isTutorialPack && index < kShopPackCount) {
    const int achievement = static_cast<int>(AchievementGameIndex::OpenStandardPack) + index;
    save.SaveAchievementGame(static_cast<AchievementGameIndex>(achievement), 1);
  }
  save.UpdateDailyQuest(DailyQuestIndex::OpenPack, 1);
  save.UpdateSeasonalQuest(SeasonalQuestIndex::OpenPack, 1);
}

PackDraw DrawShopPack(GameSave& save, const PackGachaData& pack) {
  PackDraw draw;
  for (int slot = 0; slot < Count(pack.lsRarities); ++slot) {
    // Each slot is drawn on its own, so one pack can hold the same card twice.
    const auto& card = ConfigCharacterData::Instance()->GetRandomCardCharacterByRarity(pack.lsRarities[slot]);
    // Its own rarity, which is lower than the slot's when the arenas reached have none of that.
    save.SaveCardGame(card, CatalogueRarity(card.cardID), pack.lsNumberCards.at(slot));
    draw.ids.push_back(card.cardID);
    draw.copies.push_back(pack.lsNumberCards.at(slot));
  }
  return draw;
}

PackDraw DrawTutorialPack(GameSave& save, const PackGachaData& pack) {
  const ConfigDefault& config = *ConfigDefault::Instance();
  const int index = save.currentPackIndex;
  // Past the last fixed set the draw is empty and the index stays put, though GrantPack has
  // already counted the opening.
  if (!HasIndex(config.lsIDCardUnlocks, index)) return {};

  // The very first pack only presents the card that a player starts with.
  const bool isGranted = index > 0;
  PackDraw draw{.ids = Split(config.lsIDCardUnlocks[index], '-')};
  for (int slot = 0; slot < Count(draw.ids); ++slot) {
    const std::string& id = draw.ids[slot];
    // The marks are set even for a card that brings no copies, and at most once per id.
    for (std::vector<std::string>* marks : {&save.lsNewCards, &save.lsFirstUnlockCards}) {
      if (!Contains(*marks, id)) marks->push_back(id);
    }
    // A card that the player has already is shown again, and brings nothing.
    const int copies = isGranted && !OwnedCard(id) ? pack.lsNumberCards.at(slot) : 0;
    // Ownership is checked just above, before this line can add the card.
    if (copies > 0) save.SaveCardGame(CatalogueCard(id), pack.lsRarities.at(slot), copies);
    draw.copies.push_back(copies);
  }
  // The sum is capped at kDeckSlots. It uses the index read at the top, so the step to the next
  // set comes after it.
  save.numberCardUnlock = std::min(kDeckSlots, save.numberCardUnlock + config.lsNumberUnlockCards.at(index));
  ++save.currentPackIndex;
  return draw;
}

}  // namespace

const PackGachaData& ArenaPack(std::string_view idPack) {
  return ConfigPackGacha::Instance()->GetPackGachaData(CurrentSave().arenaID, idPack);
}

int OwnedPackCount(const PackGachaData& pack) {
  const std::vector<int>& counts = CurrentSave().lsPackNumbers;
  const int index = IntOf(pack.id);
  // A pack that the save's list doesn't reach counts as none held.
  return HasIndex(counts, index) ? counts[index] : 0;
}

// The skin numbers don't follow the ids: "3" wears Pack_0, "1" wears Pack_2, and an id that isn't
// listed, such as "0", falls to Pack_1.
const char* PackSkin(std::string_view idPack) {
  if (idPack == "3") return "Pack_0";
  if (idPack == "1") return "Pack_2";
  return idPack == "2" ? "Pack_3" : "Pack_1";
}

PackDraw GrantPack(const PackGachaData& pack, bool isTutorialPack) {
  GameSave& save = CurrentSave();
  CountOpening(save, pack, isTutorialPack);
  PackDraw draw = isTutorialPack ? DrawTutorialPack(save, pack) : DrawShopPack(save, pack);
  // Cleared before Save(), so that the same write carries it.
  save.isForceShowOpenPack = false;
  GameSaveManager::Save();
  return draw;
}

}  // namespace qv
