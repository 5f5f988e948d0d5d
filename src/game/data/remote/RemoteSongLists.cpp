/*
 * Answers which songs belong to which arenas, and finds song bundles. Arena positions come from
 * the ConfigArena table but index the remote list, so both must keep the same order. Nothing is
 * cached: each call reads the current remote records.
 */
#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/Pieces.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/Lookup.h"

namespace qv {
namespace {

/// The lists of the arenas from position `first` to before `end`, as far as the remote value has them.
std::vector<std::string> SongLists(int first, int end) {
  const auto& arenas = RemoteConfigManager::configArenaSong.arenaSongs;
  std::vector<std::string> lists;
  // The remote list may be shorter than the table, so the end is cut to what it holds.
  for (int index = first; index < std::min(end, Count(arenas)); ++index) lists.push_back(arenas[index].songUnlock);
  return lists;
}

int PositionOf(std::string_view arenaID) { return ConfigArena::Instance()->GetArenaIndexByID(arenaID); }

}  // namespace

std::string RemoteConfigManager::GetUnlockSongByArena(std::string_view arenaID) {
  return FirstOrFront(configArenaSong.arenaSongs, &ArenaSongData::id, arenaID).songUnlock;
}

std::string RemoteConfigManager::GetAllAvailableSong(std::string_view arenaID) {
  // The end is exclusive, hence the + 1: position 2 takes the lists at 0, 1 and 2.
  return Join(SongLists(0, PositionOf(arenaID) + 1), ",");
}

std::string RemoteConfigManager::GetAllSongSoloMode(std::string_view arenaID) {
  auto lists = SongLists(0, PositionOf(arenaID) + 1);
  // Reverses the arenas but not the songs within each: "1,2" and "3" become "3,1,2".
  std::ranges::reverse(lists);
  return Join(lists, ",");
}

std::string RemoteConfigManager::GetRemainSongArena(std::string_view arenaID) {
  return Join(SongLists(PositionOf(arenaID) + 1, Count(configArenaSong.arenaSongs)), ",");
}

std::string RemoteConfigManager::GetAllSongArena() {
  return Join(SongLists(0, Count(configArenaSong.arenaSongs)), ",");
}

bool RemoteConfigManager::CheckSongAvailable(int idSong, int& arenaIndex) {
  const auto& arenas = ConfigArena::Instance()->records;
  // The caller's variable is the loop counter, so on a match it already holds the position, even
  // if the player has not reached that arena.
  for (arenaIndex = 0; arenaIndex < std::min(Count(arenas), Count(configArenaSong.arenaSongs)); ++arenaIndex) {
    const std::vector<int> songs = ParseSongIds(GetUnlockSongByArena(arenas[arenaIndex].arenaID));
    // The first arena that lists the song decides; later ones are not looked at.
    if (Contains(songs, idSong)) return PositionOf(CurrentSave().arenaID) >= arenaIndex;
  }
  arenaIndex = -1;
  return false;
}

const SongBundleData* RemoteConfigManager::GetRandomSongBundleData() {
  // Points into the live list, so the result is good only until the record is next replaced.
  return configSongBundle.songs.empty() ? nullptr : &DrawOne(configSongBundle.songs);
}

const SongBundleData* RemoteConfigManager::GetSongBundleData(int idSong) {
  return FindBy(configSongBundle.songs, &SongBundleData::id, idSong);
}

}  // namespace qv
