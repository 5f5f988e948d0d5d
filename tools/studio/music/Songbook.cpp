/*
 * Gathers what the studio knows of each song into one SongEntry. ReadSongbook takes the catalogue
 * and the genres from the source content, and the remote values from the output folder. From those
 * values FirstArenas works out where a song is first met and BundleFiles where its bundles lie,
 * both keyed by song id. RecipeOf checks a catalogue row and turns it into a recipe, adding the
 * written lead sheet if there is one.
 */
#include "studio/music/Songbook.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/Pieces.h"
#include "game/data/remote/RemoteRecords.h"
#include "studio/music/SongSources.h"
#include "studio/tables/StrictJson.h"

namespace qv::studio {
namespace {

constexpr int kSlowestBpm = 84;
constexpr int kFastestBpm = 180;
constexpr int kWinsInFirstArenas = 3;

/// The built-in remote values that say where a song is met and how it arrives.
struct SongLists {
  ConfigArenaSong config_arena_song, config_arena_song_paid;
  std::string config_start_song, config_start_song_paid, config_song_bundle;
  SongBundleData config_tutorial_song_bundle;
  QV_FIELDS(config_arena_song, config_arena_song_paid, config_start_song, config_start_song_paid, config_song_bundle,
            config_tutorial_song_bundle)
};

/// The start songs are played in the first battles, long before their own arenas open.
std::map<int, int> FirstArenas(const SongLists& lists) {
  std::map<int, int> arenas;
  // A song of both lists is charted for the ordinary one, which most players have.
  for (const ConfigArenaSong* list : {&lists.config_arena_song, &lists.config_arena_song_paid}) {
    for (int arena = 0; arena < Count(list->arenaSongs); ++arena) {
      // An id that is already there is left alone, so within a list the earliest arena wins, and
      // the ordinary list goes before the paid one.
      for (const std::string& id : Split(list->arenaSongs[arena].songUnlock, ',')) arenas.emplace(IntOf(id), arena);
    }
  }
  for (const std::string& list : {lists.config_start_song, lists.config_start_song_paid}) {
    int battle = 0;
    for (const std::string& id : Split(list, ',')) {
      int& arena = arenas[IntOf(id)];
      // Three battles make an arena: places 0 to 2 give arena 0, and 3 to 5 give arena 1. A song
      // of arena 5 that stands fourth in a start list moves to 3 / 3 = 1. The smaller number wins,
      // so a start list never moves a song later.
      arena = std::min(arena, battle++ / kWinsInFirstArenas);
    }
  }
  return arenas;
}

std::map<int, std::vector<std::string>> BundleFiles(const SongLists& lists) {
  ConfigSongBundle bundles;
  // This value is JSON inside a JSON string, so it has to be parsed once more.
  FromJson(lists.config_song_bundle, bundles);
  bundles.songs.push_back(lists.config_tutorial_song_bundle);
  std::map<int, std::vector<std::string>> files;
  for (const SongBundleData& bundle : bundles.songs) {
    for (const auto& addresses : {bundle.android, bundle.ios}) {
      // A song with no address for either platform gets no entry here, and so counts as packed
      // with the game.
      if (addresses.empty() || addresses.front().asia.empty()) continue;
      // Turns an address back into a file name: "a%20b" becomes "site/a b".
      files[bundle.id].push_back("site/" + Replace(addresses.front().asia, "%20", " "));
    }
  }
  return files;
}

SongRecipe RecipeOf(const SongPickData& row, const std::vector<Genre>& genres, const Path& content) {
  const auto require = [&](bool holds, std::string_view field, std::string_view problem) {
    // Names the row by its id, as in "1001.bpm".
    if (!holds) throw SourceError(content / "tables/ConfigSongData.json", fmt::format("{}.{}", row.id, field), problem);
  };
  const Genre* genre = FindBy(genres, &Genre::name, row.genre);
  // Throws when the genre was not found, so the pointer can be followed further down.
  require(genre, "genre", "is not in content/songs/genres");
  // The tempo must be whole because the recipe takes it as an int, and the cast would drop a
  // fraction. Both limits are allowed.
  require(row.bpm == std::round(row.bpm) && row.bpm >= kSlowestBpm && row.bpm <= kFastestBpm, "bpm",
          fmt::format("must be a whole number from {} to {}", kSlowestBpm, kFastestBpm));
  // The name becomes part of the audio file's path. Taking each character as unsigned keeps
  // std::isalnum defined for bytes above 127.
  require(!row.songName.empty() &&
              std::ranges::all_of(row.songName, [](unsigned char c) { return std::isalnum(c) || c == ' '; }),
          "songName", "must be letters, digits and spaces");

  SongRecipe recipe{row.id, static_cast<int>(row.bpm), row.mood, *genre, {}, FirstNoteSeconds(row.id)};
  const Path written = content / "songs/written" / fmt::format("{}.json", row.id);
  // Without a file the recipe's written part stays as it was initialised.
  if (std::filesystem::exists(written)) recipe.written = ReadLeadSheet(written, *genre);
  return recipe;
}

}  // namespace

double FirstNoteSeconds(int songId) {
  // After a lesson this song starts 4.5 s in.
  constexpr int kSongThatSkipsAhead = 1001;
  // The 7.5 is the 4.5 seconds skipped plus the usual 3.
  return songId == kSongThatSkipsAhead ? 7.5 : 3;
}

std::vector<SongEntry> ReadSongbook(const Folders& folders) {
  const Path catalogueFile = folders.Content() / "tables/ConfigSongData.json";
  ConfigSongData catalogue;
  ReadStrictly(catalogueFile, ReadFile(catalogueFile), ValueRef::Of(catalogue));
  SongLists lists;
  FromJson(ReadFile(folders.output / "Remote/defaults.json"), lists);
  std::vector<Genre> genres;
  // All genres must be loaded before the rows, which look theirs up by name.
  for (const Path& file : ListFiles(folders.Content() / "songs/genres", ".json")) genres.push_back(ReadGenre(file));

  std::map<int, int> arenas = FirstArenas(lists);
  std::map<int, std::vector<std::string>> bundleFiles = BundleFiles(lists);
  std::vector<SongEntry> songs;
  for (const SongPickData& row : catalogue.records) {
    // Looking up a missing id adds it, which is why the maps are not const: a song in none of the
    // lists gets arena 0 and no bundle files.
    songs.push_back({row, RecipeOf(row, genres, folders.Content()), arenas[row.id], bundleFiles[row.id]});
  }
  return songs;
}

}  // namespace qv::studio
