/*
 * Brings a loaded save into a state that other code can index and dereference. RepairSave drops
 * null and unusable records, fills the short lists and then clamps the indexes, in that order,
 * since the range of `idDeck` depends on the final number of decks. RebuildMaps dereferences every
 * list entry, so it has to come after the nulls are gone. RepairDecks comes last, as it asks the
 * card map what the player owns.
 */
#include "game/data/save/SaveRepair.h"

#include <algorithm>
#include <array>

#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/save/GameSave.h"

namespace qv {
namespace {

constexpr int kPackKinds = 3;
constexpr int kDeckCount = 5;
constexpr const char* kStarterDeck = "Ovy_07_C1-Ovy_23_C1-Ovy_35_C1-Ovy_13_C1-Ovy_25_R1";
constexpr char kDeckSeparator = '-';
/// Only the shop and the home tab are open at first.
constexpr std::array kFirstTabLocks = {false, true, false, true, true};

void DropNulls(auto&... lists) { (std::erase(lists, nullptr), ...); }

// A number that matches no enumerator has an empty name, and is replaced by the fallback.
template <class E>
void KeepNamed(E& value, E fallback = E{}) {
  if (EnumName(value).empty()) value = fallback;
}

// A head start needs its data, and a trail needs both its data and a named trail type. Other types
// pass unchecked.
bool IsUsable(const OfferSaveData& offer) {
  if (offer.offerType == OfferType::HeadStart) return offer.headStartOfferData.has_value();
  if (offer.offerType != OfferType::Trail) return true;
  return offer.trailOfferData && !EnumName(offer.trailOfferData->trailOfferType).empty();
}

void RepairRecords(GameSave& save) {
  // Nulls go first, because the loops below dereference each record.
  DropNulls(save.lsSongUnlockedDatas, save.lsSongCompeletedDatas, save.lsSongAchievementSaveDatas,
            save.lsCharacterUnlockedDatas, save.lsOfferSaveDatas, save.lsSpecialOfferDatas, save.lsMegaSaleOfferDatas,
            save.lsStarterPacks, save.lsFutureCardOfferDatas, save.lsAchievementGameSaveDatas,
            save.lsDailyQuestSaveDatas, save.lsSeasonalQuestSaveDatas);
  for (const auto& song : save.lsSongAchievementSaveDatas) DropNulls(song->LsAchievementDatas);
  for (const auto& card : save.lsCharacterUnlockedDatas) KeepNamed(card->rarity);
  std::erase_if(save.lsOfferSaveDatas, [](const auto& offer) { return !IsUsable(*offer); });
}

void FillShortLists(GameSave& save) {
  // An empty list becomes five empty texts, which the next line turns into starter decks. A list
  // that already has one to four decks keeps its length.
  if (save.lsDeckIds.empty()) save.lsDeckIds.resize(kDeckCount);
  std::ranges::replace(save.lsDeckIds, std::string(), kStarterDeck);
  if (Count(save.lsPackNumbers) < kPackKinds) save.lsPackNumbers.resize(kPackKinds);
  // Stored flags are kept: a list of three gains only the flags of tabs 3 and 4, both true.
  for (size_t tab = save.lsUnlockFeatureTabBar.size(); tab < kFirstTabLocks.size(); ++tab) {
    save.lsUnlockFeatureTabBar.push_back(kFirstTabLocks[tab]);
  }
}

template <class Id, class Record>
void Rebuild(RecordMap<Id, Record>& map, const RecordList<Record>& list, Id Record::* id) {
  map.clear();
  // `try_emplace` leaves an existing key alone, so a later duplicate stays in the list but is not
  // reachable through the map.
  for (const auto& record : list) map.try_emplace((*record).*id, record);
}

}  // namespace

void RepairSave(GameSave& save) {
  RepairRecords(save);
  FillShortLists(save);
  KeepNamed(save.trailOfferType, TrailOfferType::HybridTrail);
  // The list has at least one deck by now, so the upper bound is never below 0, as `std::clamp`
  // requires.
  save.idDeck = std::clamp(save.idDeck, 0, Count(save.lsDeckIds) - 1);
  save.numberCardUnlock = std::clamp(save.numberCardUnlock, 1, kDeckSlots);
  save.currentDateLogin = std::clamp(save.currentDateLogin, 0, kLoginCycleDays - 1);
}

void RebuildMaps(GameSave& save) {
  Rebuild(save.dictSongAchievementSaveDatas, save.lsSongAchievementSaveDatas, &SongAchievementSaveData::idSong);
  Rebuild(save.dictCharacterUnlockedDatas, save.lsCharacterUnlockedDatas, &CharacterUnlockedData::idCard);
  Rebuild(save.dictSongCompletedDatas, save.lsSongCompeletedDatas, &SongCompeletedData::idSong);
  Rebuild(save.dictSongUnlockedDatas, save.lsSongUnlockedDatas, &SongUnlockedData::idSong);
  Rebuild(save.dictAchievementGameSaveDatas, save.lsAchievementGameSaveDatas, &AchievementGameSaveData::id);
}

void RepairDecks(GameSave& save) {
  const auto isOwned = [&](const std::string& id) { return save.dictCharacterUnlockedDatas.contains(id); };
  for (std::string& deck : save.lsDeckIds) {
    std::vector<std::string> ids = Split(deck, kDeckSeparator);
    // A deck may name fewer cards than there are open slots, so the smaller count bounds the loop.
    const auto open = std::min(Count(ids), save.numberCardUnlock);
    for (int slot = 0; slot < open; ++slot) {
      if (isOwned(ids[slot])) continue;
      const auto isOutOfOpenSlots = [&](const auto& card) {
        return std::find(ids.begin(), ids.begin() + open, card->idCard) == ids.begin() + open;
      };
      // Only the open slots are searched, so a card in a closed slot still counts as spare. With
      // two open slots, deck A-B-C-D-E and B not owned, C may be taken, which gives A-C-B-D-E.
      const auto spare = std::ranges::find_if(save.lsCharacterUnlockedDatas, isOutOfOpenSlots);
      // With no spare card left, later slots could not be filled either. The cards placed so far
      // are still joined back below.
      if (spare == save.lsCharacterUnlockedDatas.end()) break;
      const auto closed = std::find(ids.begin() + open, ids.end(), (*spare)->idCard);
      // The replaced id takes the closed slot, otherwise the spare card would be in the deck
      // twice.
      if (closed != ids.end()) *closed = ids[slot];
      ids[slot] = (*spare)->idCard;
    }
    deck = Join(ids, std::string(1, kDeckSeparator));
  }
}

}  // namespace qv
