/*
 * Checks the song lists built from the arenas' unlock strings, the player's arena, scores and
 * recent songs. The fixture writes this small world straight into the remote config and the
 * current save, and the expected ids follow from it.
 */
#include "game/songs/rules/SongLists.h"

#include "game/songs/search/UISongSearch.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

using Ids = std::vector<int>;

/// A player in the second of three small arenas. Song 501 is hidden from the catalogue.
class SongListsTest : public GameFixture {
 protected:
  SongListsTest() {
    auto& arenas = RemoteConfigManager::configArenaSong.arenaSongs;
    arenas.resize(3);
    // The "x" here and the trailing comma below are entries that hold no song id, which the lists
    // have to pass over.
    arenas[0].songUnlock = "1001,1002,x,1003";
    arenas[1].songUnlock = "29,501,";
    arenas[2].songUnlock = "4,2,1001";
    CurrentSave().arenaID = "Arena 2";
    for (const auto& [id, score] : {std::pair{1002, 100}, {29, 300}, {2, 900}}) {
      CurrentSave().SaveCompletedSong({.idSong = id, .scoreSong = score});
    }
    // Song 2 belongs to the locked third arena and 1003 has no score; the Recent filter leaves out
    // both.
    CurrentSave().lsIdRecentSongs = {2, 29, 1003, 1002};
  }
};

// Under All, the open songs are sorted and the locked arena follows in its own order, so song 2
// stays behind 4 despite its 900. Songs 1001 and 1003, both without a score, keep their order
// either way. Recommended keeps the hidden 501.
TEST_F(SongListsTest, FiltersSortOnlyOpenSongsAndKeepTiesInOrder) {
  const struct {
    FilterIndex filter;
    SortIndex sort;
    Ids expected;
  } cases[] = {
      {FilterIndex::All, SortIndex::HighToLow, {29, 1002, 1001, 1003, 4, 2, 1001}},
      {FilterIndex::All, SortIndex::LowToHigh, {1001, 1003, 1002, 29, 4, 2, 1001}},
      {FilterIndex::Recommended, SortIndex::LowToHigh, {501, 29}},
      {FilterIndex::Recent, SortIndex::HighToLow, {29, 1002}},
      {FilterIndex::Recent, SortIndex::LowToHigh, {1002, 29}},
  };
  for (const auto& row : cases) EXPECT_EQ(FilterSongs(row.filter, row.sort), row.expected);
}

TEST_F(SongListsTest, SearchFindsSongsAndArtistsInAnyCase) {
  const SongMatches ferry = SearchSongs("FERRY");
  EXPECT_EQ(ferry.songs, Ids{4});
  ASSERT_EQ(ferry.artists.size(), 1);
  EXPECT_EQ(ferry.artists[0].name, "Foxglove Ferry");
  EXPECT_EQ(ferry.artists[0].ids, Ids{29});
  EXPECT_EQ(SearchSongs("sugar").songs, Ids{1001}) << "two arenas list it";
}

TEST_F(SongListsTest, SearchTakesLettersOfAnyScriptAndNoSigns) {
  for (const char32_t taken : {U'a', U'7', U' ', U'é', U'ж'}) EXPECT_TRUE(UISongSearch::ValidateChar(taken));
  for (const char32_t dropped : {U'<', U'-', U'\n', U'€'}) EXPECT_FALSE(UISongSearch::ValidateChar(dropped));
}

// Song 1001 stands in the first and third arenas but comes out once, at its first place.
TEST_F(SongListsTest, NewSongsFollowTheArenasOrderAndDropTheUnlisted) {
  EXPECT_EQ(ListedSongsAmong({"2", "77", "x", "1001", "29"}), (Ids{1001, 29, 2}));
}

// The second arena comes first, then the first, then the locked third. Here 1001 may appear twice,
// and the hidden 501 stays.
TEST_F(SongListsTest, SoloPickRunsDownFromThePlayersArenaThenOnToTheLocked) {
  CurrentSave().countPlayGame = 2;
  EXPECT_EQ(SoloPickSongs(), (Ids{29, 501, 1001, 1002, 1003, 4, 2, 1001}));
}

// The twelfth song pushes out 1, the oldest. Adding 5 again neither moves it to the end nor pushes
// out 2.
TEST_F(SongListsTest, ElevenRecentSongsAreKeptAndARepeatKeepsItsPlace) {
  CurrentSave().lsIdRecentSongs.clear();
  for (int id = 1; id <= 12; ++id) AddRecentSong(id);
  AddRecentSong(5);
  EXPECT_EQ(CurrentSave().lsIdRecentSongs, (Ids{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

}  // namespace
}  // namespace qv
