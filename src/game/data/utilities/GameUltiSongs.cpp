/*
 * Chooses songs, loads and plays their previews, and keeps the search history. Random picks for
 * play come from a bag of ids in the save, which shrinks as songs are removed and is refilled from
 * the remote list once it is empty. Previews take two steps: a load puts the chart in
 * playSongItem, and PlaySoundSongItem then plays whatever is there.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/data/Outlets.h"
#include "game/data/Pieces.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/data/utilities/GameUlti.h"

namespace qv {
namespace {

constexpr int kHistoryLength = 5;
constexpr float kNoPreviewTolerance = 1e-5f;

std::string AvailableSongs() { return RemoteConfigManager::GetAllAvailableSong(CurrentSave().arenaID); }

void AppendOnce(std::vector<int>& list, int id) {
  if (!Contains(list, id)) list.push_back(id);
}

/// The catalogue's first song when the remote lists name none.
int PickSong(const std::vector<int>& ids) {
  return ids.empty() ? ConfigSongData::Instance()->records.at(0).id : Random::Shared().Pick(ids);
}

}  // namespace

void GameUlti::LoadSoundSongItem(int id) {
  const SongPickData& song = ConfigSongData::Instance()->GetSongDataByID(id);
  Log::Info("load sound: {} {}", id, song.songName);
  playSongItem = LoadChart(ChartPath(id, song.songName));
}

void GameUlti::PlaySoundSongItem() {
  MusicPlayer* music = Outlet<MusicPlayer>::Get();
  // Without a loaded chart or a music player the call does nothing.
  if (!playSongItem || !music) return;
  const Vec2 preview = playSongItem->playTimeSound;
  // A preview window of practically zero length counts as not set, so the clip is played without a
  // start and end.
  if (glm::length(preview) < kNoPreviewTolerance) {
    music->AddSoundBGM(playSongItem->clip);
    music->PlaySoundBGM(1, true);
  } else {
    music->PlayBGMInTime(playSongItem->clip, preview.x, preview.y, true);
  }
}

void GameUlti::GetRandomSongItemByArena() {
  // The song lists of the arenas are joined into one text, so that a single draw covers them all.
  std::vector<std::string> lists;
  for (const std::string& arenaId : ConfigArena::Instance()->GetListArenaIDs(CurrentSave().arenaID)) {
    lists.push_back(RemoteConfigManager::GetUnlockSongByArena(arenaId));
  }
  LoadRandomSong(Join(lists, ","));
}

void GameUlti::GetRadomSongLocalNoInternet() {
  LoadRandomSong(RemoteConfigManager::GetUnlockSongByArena(kFirstArenaId));
}

void GameUlti::LoadRandomSong(std::string_view songIds) { LoadSoundSongItem(PickSong(ParseSongIds(songIds))); }

Tessaline::SongItemPtr GameUlti::GetSongTutorial(int id) const {
  for (const Tessaline::SongItemPtr& song : lsSongTutorials) {
    if (song && song->songID == id) return song;
  }
  return nullptr;
}

void GameUlti::AddSongData(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    // Text that is not a number is skipped, and an id already in the bag is not added twice.
    if (const std::optional<int> id = ParseInt(text)) AppendOnce(CurrentSave().lsSongIds, *id);
  }
}

void GameUlti::AddSongList() {
  // A bag that still holds songs is left alone; refilling it early would bring back songs already
  // removed.
  if (CurrentSave().lsSongIds.empty()) AddSongData(Split(AvailableSongs(), ','));
}

void GameUlti::RemoveSongFromListSong(int id) {
  RemoveFirst(CurrentSave().lsSongIds, id);
  // Removing the last song refills the bag at once, and the removed song can come back with it: a
  // bag of 7 with the remote list 7,8,9 becomes 7, 8, 9.
  AddSongList();
}

int GameUlti::GetRandomSong() {
  AddSongList();
  // A reference into the save, so the assignment below changes the stored bag.
  std::vector<int>& bag = CurrentSave().lsSongIds;
  const std::vector<int> available = ParseSongIds(AvailableSongs());
  std::vector<int> kept;
  // Songs no longer on the remote list leave the bag. A bag of 3, 5, 9 against a list of 5, 9, 12
  // keeps 5 and 9, and 12 waits for the next refill.
  for (const int id : available) {
    if (Contains(bag, id)) AppendOnce(kept, id);
  }
  bag = kept.empty() ? available : kept;
  // The pick stays in the bag until RemoveSongFromListSong takes it out.
  const int id = PickSong(bag);
  Log::Info("Get random song: {} - count: {}", id, kept.size());
  return id;
}

void GameUlti::SaveHistorySearch(int idSong) {
  // Reading the flag also clears it, so each time it is set at most one song is recorded.
  if (!std::exchange(CurrentSave().isSaveHistory, false)) return;
  std::vector<int>& history = CurrentSave().lsIdHistorySearchSongs;
  // A full history starts over instead of dropping its oldest entry: 1, 2, 3, 4, 5 followed by 6
  // leaves only 6, while a repeated 3 changes nothing.
  if (Count(history) >= kHistoryLength && !Contains(history, idSong)) history.clear();
  AppendOnce(history, idSong);
}

}  // namespace qv
