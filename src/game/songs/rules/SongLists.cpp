/*
 * Turns the id lists of the remote config and the save into the lists, shelves and search matches
 * that menus show. Songs travel as ids, and their details are looked up in ConfigSongData when a
 * rule needs them. FilterSongs ranks by BestScore, and its recent list is the one that
 * AddRecentSong keeps, the only function here that changes the save.
 */
#include "game/songs/rules/SongLists.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/Pieces.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigSongData.h"

namespace qv {
namespace {

using Remote = RemoteConfigManager;

constexpr int kRecentSongs = 11;

struct ScoreSongData {
  int idSong;
  int score;
};

const SongPickData& Song(int id) { return ConfigSongData::Instance()->GetSongDataByID(id); }

std::vector<int> Shown(std::string_view list) {
  std::vector<int> ids = ParseSongIds(list);
  std::erase_if(ids, [](int id) { return !Song(id).isShow; });
  return ids;
}

std::vector<int> SortedByScore(const std::vector<int>& ids, SortIndex sort) {
  std::vector<ScoreSongData> scored;
  for (const int id : ids) scored.push_back({id, BestScore(id)});
  // Stable, so songs with equal scores keep the order they came in. Ids 1, 2, 3, 4 with scores 50,
  // 0, 80, 0 become 3, 1, 2, 4 from high to low, and 2, 4, 1, 3 from low to high.
  std::ranges::stable_sort(scored, [sort](const ScoreSongData& a, const ScoreSongData& b) {
    return sort == SortIndex::HighToLow ? a.score > b.score : a.score < b.score;
  });
  std::vector<int> sorted;
  for (const ScoreSongData& song : scored) sorted.push_back(song.idSong);
  return sorted;
}

std::vector<int> Joined(std::vector<int> first, const std::vector<int>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::vector<int> FinishedRecentSongs() {
  const GameSave& save = CurrentSave();
  const std::vector<int> available = ParseSongIds(Remote::GetAllAvailableSong(save.arenaID));
  // A copy: songs dropped below for want of a record, or for not being available in the current
  // arena, stay in the save and can come back later.
  std::vector<int> ids = save.lsIdRecentSongs;
  std::erase_if(ids, [&](int id) { return !FindRecord(save.dictSongCompletedDatas, id) || !Contains(available, id); });
  return ids;
}

std::vector<std::string> ArtistsOf(const SongPickData& song) {
  std::vector<std::string> artists = Split(song.artist, ',');
  for (std::string& artist : artists) {
    // Takes off one space, the one after the comma: "A, B" gives "A" and "B", as "A,B" does.
    if (artist.starts_with(' ')) artist.erase(0, 1);
  }
  return artists;
}

void Shelve(SongShelves& shelves, const std::string& name, int id) {
  SongShelf* shelf = FindBy(shelves, &SongShelf::name, name);
  // Adding a shelf can move the others in memory, so the pointer is looked up afresh on each call
  // and not kept.
  if (!shelf) shelf = &shelves.emplace_back(SongShelf{name, {}});
  shelf->ids.push_back(id);
}

}  // namespace

int BestScore(int idSong) {
  const auto record = FindRecord(CurrentSave().dictSongCompletedDatas, idSong);
  return record ? record->scoreSong : 0;
}

std::vector<int> FilterSongs(FilterIndex filter, SortIndex sort) {
  const std::string& arena = CurrentSave().arenaID;
  if (filter == FilterIndex::Recent) return SortedByScore(FinishedRecentSongs(), sort);
  if (filter == FilterIndex::Recommended) {
    Log::Error("sort: {}", sort == SortIndex::HighToLow ? "HighToLow" : "LowToHigh");
    return SortedByScore(ParseSongIds(Remote::GetUnlockSongByArena(arena)), sort);
  }
  Log::Info("songdata: {}", Remote::GetAllSongArena());
  // The locked songs are joined on after the sort. Even from low to high they stay behind the open
  // ones, and no score mixes them in.
  return Joined(SortedByScore(Shown(Remote::GetAllAvailableSong(arena)), sort),
                Shown(Remote::GetRemainSongArena(arena)));
}

SongShelves SongsByArtist() {
  SongShelves shelves;
  for (const int id : Shown(Remote::GetAllSongArena())) {
    for (const std::string& artist : ArtistsOf(Song(id))) Shelve(shelves, artist, id);
  }
  return shelves;
}

SongShelves SongsByGenre() {
  SongShelves shelves;
  for (const int id : Shown(Remote::GetAllSongArena())) Shelve(shelves, Song(id).genre, id);
  return shelves;
}

SongMatches SearchSongs(std::string_view text) {
  const std::string query = ToLower(text);
  SongMatches matches;
  for (const int id : ParseSongIds(Remote::GetAllSongArena())) {
    const SongPickData& song = Song(id);
    // The arenas' list may name a song twice; it is added once.
    if (Contains(ToLower(song.songName), query) && !Contains(matches.songs, id)) matches.songs.push_back(id);
    for (const std::string& artist : ArtistsOf(song)) {
      // A song found by its artist alone goes on that artist's shelf, not among the songs, and its
      // other artists get no shelf unless they match as well.
      if (Contains(ToLower(artist), query)) Shelve(matches.artists, artist, id);
    }
  }
  return matches;
}

std::vector<int> ListedSongsAmong(const std::vector<std::string>& ids) {
  std::vector<int> listed;
  for (const int id : ParseSongIds(Remote::GetAllSongArena())) {
    // Compared as text, so an id must be in plain decimal form: "7" finds song 7, "007" does not.
    if (Contains(ids, std::to_string(id)) && !Contains(listed, id)) listed.push_back(id);
  }
  return listed;
}

std::vector<int> SoloPickSongs() {
  const GameSave& save = CurrentSave();
  // Exactly one game played gives the configured choice. With none, the arena's open solo songs
  // stand alone; from two on, the remaining songs follow them.
  if (save.countPlayGame == 1) return ParseSongIds(Remote::configSoloSong);
  const std::vector<int> open = ParseSongIds(Remote::GetAllSongSoloMode(save.arenaID));
  return save.countPlayGame > 1 ? Joined(open, ParseSongIds(Remote::GetRemainSongArena(save.arenaID))) : open;
}

std::string UnlockText(int arenaIndex) {
  const auto& arenas = ConfigArena::Instance()->records;
  // An index out of range falls to the nearest arena: of five, -1 names the first and 9 the last.
  // The table must hold at least one record, or the upper bound would be -1, below the lower.
  return "Unlock at " + ToUpper(arenas.at(std::clamp(arenaIndex, 0, Count(arenas) - 1)).arenaID);
}

void AddRecentSong(int idSong) {
  std::vector<int>& recent = CurrentSave().lsIdRecentSongs;
  if (Contains(recent, idSong)) return;
  // New ids join at the back, so the front is the oldest, and a twelfth song pushes it out.
  if (Count(recent) >= kRecentSongs) recent.erase(recent.begin());
  recent.push_back(idSong);
}

}  // namespace qv
