#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/GameEnums.h"

namespace qv {

/// The save's records are shared: a list and its map hold the same ones, and a screen may keep one that it shows even
/// after the save has dropped it. None is null.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;
template <class Id, class Record>
using RecordMap = std::map<Id, std::shared_ptr<Record>, std::less<>>;

/// Appends a record and returns it as the list holds it.
template <class Record>
std::shared_ptr<Record> AddRecord(RecordList<Record>& list, std::type_identity_t<Record> record) {
  return list.emplace_back(std::make_shared<Record>(std::move(record)));
}

/// Null when the map has no such id.
template <class Id, class Record>
std::shared_ptr<Record> FindRecord(const RecordMap<Id, Record>& map, const auto& id) {
  const auto found = map.find(id);
  return found == map.end() ? nullptr : found->second;
}

/// The first record whose `member` equals `value`, or null.
template <class Record>
std::shared_ptr<Record> FindRecord(const RecordList<Record>& list, auto member, const auto& value) {
  for (const std::shared_ptr<Record>& record : list) {
    if ((*record).*member == value) return record;
  }
  return nullptr;
}

struct SongUnlockedData {
  int idSong = 0;
  SongType songType = SongType::Normal;
  QV_FIELDS(idSong, songType)
};

/// A song's best result.
struct SongCompeletedData {
  int idSong = 0;
  int scoreSong = 0;
  int starNumber = 0;
  int indexMedal = 0;
  SongType songType = SongType::Normal;
  QV_FIELDS(idSong, scoreSong, starNumber, indexMedal, songType)
};

/// An owned card.
struct CharacterUnlockedData {
  std::string idCard;
  CharacterRarity rarity = CharacterRarity::Common;
  int level = 0;
  /// Copies held toward the next level.
  int flagCharacter = 0;
  std::string idArena;
  QV_FIELDS(idCard, rarity, level, flagCharacter, idArena)
};

/// One mission of a song.
struct AchievementSaveData {
  int currentProgress = 0;
  int idMission = 0;
  bool isCompletedAchievement = false;
  bool isClaimedReward = false;
  QV_FIELDS(currentProgress, idMission, isCompletedAchievement, isClaimedReward)
};

struct SongAchievementSaveData {
  int idSong = 0;
  RecordList<AchievementSaveData> LsAchievementDatas;
  QV_FIELDS(idSong, LsAchievementDatas)
};

struct AchievementGameSaveData {
  /// The number of its `AchievementGameIndex`.
  std::string id;
  /// The current step; one past the last when all are done.
  int indexAchievementItem = 0;
  int progress = 0;
  int target = 0;
  /// The step is reached and its reward not yet taken.
  bool claimReward = false;
  QV_FIELDS(id, indexAchievementItem, progress, target, claimReward)
};

struct DailyQuestSaveData {
  /// A `DailyQuestIndex`.
  int id = 0;
  int progress = 0;
  int target = 0;
  bool isClaimed = false;
  QV_FIELDS(id, progress, target, isClaimed)
};

struct SeasonalQuestSaveData {
  /// A `SeasonalQuestIndex`.
  int id = 0;
  std::string description;
  int target = 0;
  int progress = 0;
  bool isClaimed = false;
  /// In season tokens.
  int reward = 0;
  QV_FIELDS(id, description, target, progress, isClaimed, reward)
};

struct SaleItemData {
  std::string idItem;
  bool isCard = false;
  int amount = 0;
  QV_FIELDS(idItem, isCard, amount)
};

// In every offer, `countdown` is when it began, in clock seconds, and `showUI` that its popup is still due.

struct HeadStartOfferData {
  /// The card whose arrival opened the offer.
  std::string idCharacter;
  std::string productID;
  QV_FIELDS(idCharacter, productID)
};

struct TrailOfferData {
  TrailOfferType trailOfferType = TrailOfferType::AdsTrail;
  QV_FIELDS(trailOfferType)
};

/// A trail or a head-start offer, with the data of its type.
struct OfferSaveData {
  int indexOffer = 0;
  OfferType offerType = OfferType::Trail;
  double countdown = 0;
  std::optional<HeadStartOfferData> headStartOfferData;
  std::optional<TrailOfferData> trailOfferData;
  bool showUI = true;
  QV_FIELDS(indexOffer, offerType, countdown, headStartOfferData, trailOfferData, showUI)
};

struct SpecialOfferData {
  int indexOffer = 0;
  OfferType offerType = OfferType::SpecialOffer;
  double countdown = 0;
  std::string idCard;
  std::string description;
  bool showUI = true;
  std::string productID;
  QV_FIELDS(indexOffer, offerType, countdown, idCard, description, showUI, productID)
};

struct MegaSaleOfferData {
  int indexOffer = 0;
  int indexMegaSale = 0;
  std::vector<SaleItemData> lsMegaSaleItemDatas;
  OfferType offerType = OfferType::MegaSale;
  double countdown = 0;
  bool showUI = true;
  std::string productID;
  QV_FIELDS(indexOffer, indexMegaSale, lsMegaSaleItemDatas, offerType, countdown, showUI, productID)
};

struct StarterpackOfferData {
  int indexOffer = 0;
  std::vector<SaleItemData> lsStarterpackItemDatas;
  OfferType offerType = OfferType::StarterPack;
  double countdown = 0;
  bool showUI = true;
  std::string productID;
  QV_FIELDS(indexOffer, lsStarterpackItemDatas, offerType, countdown, showUI, productID)
};

struct FutureCardOfferData {
  int indexOffer = 0;
  OfferType offerType = OfferType::FutureCard;
  double countdown = 0;
  std::string idCard;
  int arenaID = 0;
  bool showUI = true;
  std::string productID;
  QV_FIELDS(indexOffer, offerType, countdown, idCard, arenaID, showUI, productID)
};

}  // namespace qv
