#include "drive/PreparedSave.h"
#include "drive/Sample.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/SaveRepair.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigRarity.h"
#include "game/framework/SceneName.h"
#include "platform/Platform.h"
#include "platform/notifications/NotificationCenter.h"

// A player some days in: past the tutorial, with every feature open and something to show on each screen.

namespace qv::drive {
namespace {

void FinishTutorial(GameSave& save) {
  save.isFirstOpen = save.firstTap = save.isUnlockLeague = true;
  save.isTutorial = save.isShowTutorialNewSeasonal = save.showSeasonalStart = save.isShowOnlineBonus = false;
  save.isEnableNewCard = save.isEnableNewSong = false;
  save.tutorialStepOnBoarding = "100-101-102-103-104-105-106-107";
  save.lsUnlockFeatureTabBar.assign(save.lsUnlockFeatureTabBar.size(), false);
  save.isEnableNewCard = false;
  save.numberCardUnlock = kDeckSlots;
  save.currentPackIndex = 5;
}

void JoinSeason(GameSave& save) {
  // The one that runs at the default clock.
  save.idSeasonal = "132";
  save.unlockSeasonal = true;
}

void PlayMatches(GameSave& save) {
  save.name = "Juno";
  save.countPlayGame = save.countSongStartGame = 24;
  save.countStartNewFeature = 18;
  save.totalMatchCount = save.pvpNumber = 16;
  save.pveNumber = 8;
  save.winCount = 11;
  save.loseCount = 5;
  save.perfectWinCount = 2;
  save.numberPefect = 640;
  save.trophy = 110;
  save.arenaID = "Arena 3";
  save.arenaName = "ARENA 3";
  save.Coin = 1250;
  save.Gem = 85;
  save.AdTicket = 3;
}

/// The cards of the open arenas but for every fourth, at mixed levels, some with copies enough for the next.
void CollectCards(GameSave& save) {
  const std::vector<std::string> ids = ConfigArena::Instance()->GetIdCardByArena();
  std::vector<std::string> deck;
  save.lsCharacterUnlockedDatas.clear();
  for (int index = 0; index < Count(ids); ++index) {
    if (index % 4 == 3 && ids[index] != kStarterCardId) continue;
    const CardCharacterData& card = ConfigCharacterData::Instance()->GetCardCharacterDataById(ids[index]);
    const CharacterRarity rarity = ConfigCharacterData::GetRarity(card.rarity);
    const int level = ConfigRarity::Instance()->GetRarityDataByID(rarity).startLevel + index % 3;
    AddRecord(save.lsCharacterUnlockedDatas, {card.cardID, rarity, level, index * 5 % 12, card.arenaID});
    if (Count(deck) < kDeckSlots) deck.push_back(card.cardID);
  }
  save.lsNewCards = {save.lsCharacterUnlockedDatas.back()->idCard};
  save.lsDeckIds.assign(std::max(1, Count(save.lsDeckIds)), Join(deck, "-"));
}

void MakeMidGame(GameSave& save) {
  FinishTutorial(save);
  JoinSeason(save);
  PlayMatches(save);
  CollectCards(save);
  RebuildMaps(save);
}

/// Months later: the last arena, a high league, a full purse and copies to spend, and some cards at their last level.
void MakeLateGame(GameSave& save) {
  MakeMidGame(save);
  const ArenaData& arena = ConfigArena::Instance()->records.back();
  save.arenaID = arena.arenaID;
  save.arenaName = ToUpper(arena.arenaID);
  save.trophy = arena.trophyUnlock + 100;
  save.countPlayGame = save.countSongStartGame = save.countStartNewFeature = 400;
  save.indexLeague = 12;
  save.numberPefect = 20000;
  save.Coin = 90000;
  save.Gem = 4000;
  save.lsPackNumbers = {2, 1, 1};
  CollectCards(save);
  for (int index = 0; const auto& card : save.lsCharacterUnlockedDatas) {
    card->level = ConfigRarity::Instance()->GetRarityDataByID(card->rarity).maxLevel - index % 4;
    card->flagCharacter = index++ % 3 * 1500;
  }
  RebuildMaps(save);
}

/// Such a player has long answered the device's question about notifications. A "no" leaves the game's own reminder
/// to ask again.
void BecomeSeasoned(Session& session, void (*make)(GameSave&)) {
  ChangeSave(session, [make](GameSave& save) {
    make(save);
    Platform::Get().Notifications().Answer(false);
  });
}

const Command kSetLateGame({"set lategame", "",
                            [](Session& session, Arguments&) { BecomeSeasoned(session, MakeLateGame); },
                            CommandKind::SetUp});
const Command kSetMidGame({"set midgame", "",
                           [](Session& session, Arguments&) { BecomeSeasoned(session, MakeMidGame); },
                           CommandKind::SetUp});

}  // namespace

std::string StepsToMidGame() { return "set midgame\nuntil started\nwait 3"; }

}  // namespace qv::drive
