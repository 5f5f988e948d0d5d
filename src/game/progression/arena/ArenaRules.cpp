/*
 * Holds the rules for moving through the arenas: where a road starts and what a new arena brings.
 * EnterArena writes the arena into the current save first and then works from its position. Arenas
 * after the first can add special offers, songs are added at every arena, and two fixed positions
 * open the league, or the starter pack and the daily reward.
 */
#include "game/progression/arena/ArenaRules.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigArenaReward.h"
#include "game/data/tables/ConfigAttributeSkill.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/data/utilities/GameUlti.h"

namespace qv {
namespace {

constexpr int kStarterGems = 300;
constexpr int kStarterCardsOfARarity = 2;
constexpr int kStarterRareCopies = 10;
constexpr int kStarterCoinPacks = 2;

double ClockSeconds() { return CountdownManager::Instance()->GetClockSeconds(); }

const std::vector<std::string>& ProductsOf(OfferIndex offer) {
  return ConfigIAP::Instance()->GetOfferIAPDataByIndex(offer).lsProductIDs;
}

void AddSpecialOffers(GameSave& save, const ArenaData& arena) {
  const std::vector<std::string>& products = ProductsOf(OfferIndex::Special);
  for (const std::string& id : Split(arena.characterUnlockData, ',')) {
    // The products are for the rarities from Rare upward.
    const int product = static_cast<int>(CatalogueRarity(id)) - 1;
    // A rarity below Rare gives a negative index and is passed over, so its cards bring no offer.
    if (!HasIndex(products, product)) continue;
    if (Count(save.lsSpecialOfferDatas) >= ConfigDefault::Instance()->maxSpecialOfferCount) return;
    // The offer's number comes from a counter that rises with each offer added, not from the
    // list's length, so a number is not reused here after an offer has left the list.
    AddRecord(save.lsSpecialOfferDatas,
              {.indexOffer = save.countSpecialOfferSave++,
               .countdown = ClockSeconds(),
               .idCard = id,
               .description = ConfigAttributeSkill::Instance()->GetMegaSaleDescription(CatalogueCard(id).SkillID()),
               .productID = products[product]});
  }
}

void AddStarterCards(std::vector<SaleItemData>& items, CharacterRarity rarity, int copies, const char* standInPack) {
  const auto cards = ConfigCharacterData::Instance()->GetListCardByRarity(rarity);
  // Runs a fixed number of times, so the pack keeps its size when cards are lacking. With a single
  // Rare card in the table, the entries are that card with 10 copies and one "PackStandard"; a
  // replacement pack counts as 1 whatever the copies.
  for (int index = 0; index < kStarterCardsOfARarity; ++index) {
    items.push_back(HasIndex(cards, index) ? SaleItemData{cards[index]->cardID, true, copies}
                                           : SaleItemData{standInPack, false, 1});
  }
}

void AddStarterPackData(GameSave& save) {
  std::vector<SaleItemData> items{{"Gem", false, kStarterGems}};
  AddStarterCards(items, CharacterRarity::Epic, 1, "PackPremium");
  AddStarterCards(items, CharacterRarity::Rare, kStarterRareCopies, "PackStandard");
  items.push_back({"Coin_2", false, kStarterCoinPacks});
  AddRecord(save.lsStarterPacks, {.indexOffer = Count(save.lsStarterPacks),
                                  .lsStarterpackItemDatas = std::move(items),
                                  .countdown = ClockSeconds(),
                                  .productID = ProductsOf(OfferIndex::StarterPack).at(0)});
}

void OpenDailyReward(GameSave& save) {
  // Raises a negative count to 0 and leaves a count already begun as it is.
  save.countStartNewFeature = std::max(save.countStartNewFeature, 0);
  save.isShowDailyReward = true;
  save.SetFirstDayLogin();
}

}  // namespace

int CurrentArenaIndex() { return ConfigArena::Instance()->GetArenaIndexByID(CurrentSave().arenaID); }

int RoadStartOf(const ArenaData& arena) {
  const int index = ConfigArena::Instance()->GetArenaIndexByID(arena.arenaID);
  // The first arena has none before it, so its road starts and ends at the same number.
  if (index == 0) return arena.trophyUnlock;
  const ArenaData& previous = ConfigArena::Instance()->records[index - 1];
  const auto rewards = ConfigArenaReward::Instance()->GetListArenaRewardByArenaID(previous.arenaID);
  // Takes the last entry as the highest, so the rewards must come in rising order. If the previous
  // arena is at 200 with rewards at 250 and 300, this road starts at 300; without rewards it
  // starts at 200.
  return rewards.empty() ? previous.trophyUnlock : rewards.back()->trophyUnlock;
}

std::vector<std::string> EnterArena(const ArenaData& arena) {
  GameSave& save = CurrentSave();
  save.arenaName = arena.arenaName;
  save.arenaID = arena.arenaID;
  save.countFeatureSave = ConfigDefault::Instance()->countSongOfferFutureCard;
  // CurrentArenaIndex looks up the arena ID held in the save, so this must follow the assignment
  // above; earlier, it would give the arena being left.
  const int index = CurrentArenaIndex();
  if (index > 0) AddSpecialOffers(save, arena);

  std::vector<std::string> songs = Split(RemoteConfigManager::GetUnlockSongByArena(arena.arenaID), ',');
  GameUlti::AddSongData(songs);
  save.SaveAchievementGame(AchievementGameIndex::UnlockSong, Count(songs), /*isIngame=*/false, /*isIngameScene=*/true);

  if (index == kLeagueArena) save.isUnlockLeague = true;
  if (index == kDailyRewardArena) {
    AddStarterPackData(save);
    OpenDailyReward(save);
    GameSaveManager::Save();
  }
  return songs;
}

}  // namespace qv
