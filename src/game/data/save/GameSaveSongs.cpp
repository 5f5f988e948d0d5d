/*
 * Records the songs the player has unlocked and completed, and the missions of each song from
 * first progress to claimed reward. A record is added once, and its missions are then changed in
 * place, found by song id. No method here calls `Save`, so that is left to the callers.
 */
#include <algorithm>

#include "engine/core/Lists.h"
#include "game/data/Pieces.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/SaveMath.h"
#include "game/data/tables/ConfigAchievement.h"

namespace qv {
namespace {

template <class Record>
void AddOnce(RecordList<Record>& list, RecordMap<int, Record>& map, const Record& record) {
  // The map alone decides: a song already in it keeps its old record. List and map must hold the
  // same record, as missions are changed through the map while `ShowNotifySong` reads the list.
  if (!map.contains(record.idSong)) map[record.idSong] = AddRecord(list, record);
}

void ForEachMission(const GameSave& save, int idSong, int idMission, auto change) {
  const auto song = FindRecord(save.dictSongAchievementSaveDatas, idSong);
  if (!song) return;
  for (const auto& mission : song->LsAchievementDatas) {
    if (mission->idMission == idMission) change(*mission);
  }
}

bool HasRewardWaiting(const SongAchievementSaveData& song) {
  return std::ranges::any_of(song.LsAchievementDatas, [](const auto& mission) {
    return mission->isCompletedAchievement && !mission->isClaimedReward;
  });
}

}  // namespace

void GameSave::SaveSongUnlock(const SongUnlockedData& record) {
  AddOnce(lsSongUnlockedDatas, dictSongUnlockedDatas, record);
}

void GameSave::SaveCompletedSong(const SongCompeletedData& record) {
  AddOnce(lsSongCompeletedDatas, dictSongCompletedDatas, record);
}

void GameSave::AddNewSongAchievementSaveData(int idSong) {
  SongAchievementSaveData song{.idSong = idSong};
  for (const AchievementData& mission : ConfigAchievement::Instance()->lsAchievemetnDatas) {
    AddRecord(song.LsAchievementDatas, {.idMission = mission.id});
  }
  AddOnce(lsSongAchievementSaveDatas, dictSongAchievementSaveDatas, song);
}

void GameSave::UpdateSongAchievementSaveData(int idSong, int idMission) {
  const std::vector<AchievementData>& missions = ConfigAchievement::Instance()->lsAchievemetnDatas;
  // `idMission` is both a position in the table and the id in the record, so the table's ids must
  // count from 0 in order.
  if (!HasIndex(missions, idMission)) return;
  ForEachMission(*this, idSong, idMission, [&](AchievementSaveData& mission) {
    // With a `maxValue` of 3, the third call completes the mission; later ones go on counting and
    // leave it completed.
    mission.currentProgress = SaturatedSum(mission.currentProgress, 1);
    mission.isCompletedAchievement = mission.currentProgress >= missions[idMission].maxValue;
  });
}

void GameSave::ClaimedSongAchievementSaveData(int idSong, int idMission) {
  ForEachMission(*this, idSong, idMission, [](AchievementSaveData& mission) { mission.isClaimedReward = true; });
}

bool GameSave::ShowNotifySong() const {
  // A reward waiting in a song that the current arena does not offer raises no notice.
  const std::vector<int> available = ParseSongIds(RemoteConfigManager::GetAllAvailableSong(arenaID));
  return std::ranges::any_of(lsSongAchievementSaveDatas, [&](const auto& song) {
    return HasRewardWaiting(*song) && Contains(available, song->idSong);
  });
}

}  // namespace qv
