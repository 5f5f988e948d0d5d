#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which songs the menus list, and in what order.

namespace qv {

enum class FilterIndex { All, Recommended, Recent };
enum class SortIndex { HighToLow, LowToHigh };

/// The songs of one artist or genre.
struct SongShelf {
  std::string name;
  std::vector<int> ids;
};

/// In the order in which their names were first met.
using SongShelves = std::vector<SongShelf>;

struct SongMatches {
  std::vector<int> songs;
  SongShelves artists;
};

/// 0 for a song never finished.
int BestScore(int idSong);

/// Open songs by best score; under `All`, the locked ones follow in their arenas' order.
std::vector<int> FilterSongs(FilterIndex filter, SortIndex sort);
/// A song by several artists is on the shelf of each.
SongShelves SongsByArtist();
SongShelves SongsByGenre();

/// The songs and the artists whose names hold the text, in any case.
SongMatches SearchSongs(std::string_view text);
/// Those of the ids that an arena lists, in the arenas' order.
std::vector<int> ListedSongsAmong(const std::vector<std::string>& ids);
/// What the solo button offers.
std::vector<int> SoloPickSongs();

/// "Unlock at ARENA 3".
std::string UnlockText(int arenaIndex);
/// A song that is in the list keeps its place.
void AddRecentSong(int idSong);

}  // namespace qv
