/*
 * Declares the samples of the song screens and the `set scores` command. FinishSongs is the shared
 * source of scores: record functions call it on the current save, and the command runs it through
 * ChangeSave. The steps in kToSongs use that command by name, so the two strings must stay the
 * same.
 */
#include "drive/PreparedSave.h"
#include "drive/Sample.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/MenuParams.h"
#include "game/songs/rules/SongLists.h"

namespace qv::drive {
namespace {

constexpr int kBestSong = 1002;
constexpr auto kToSongs = "set scores\ntap \"Songs\"";

/// Four finished songs. The best has one mission claimed and one waiting.
void FinishSongs(GameSave& save) {
  // The first entry spells out its pair type so that the plain braces after it can be deduced.
  for (const auto& [id, score] : {std::pair{1001, 31250}, {kBestSong, 48900}, {29, 12400}, {137, 40175}}) {
    save.SaveCompletedSong({.idSong = id, .scoreSong = score});
  }
  save.AddNewSongAchievementSaveData(kBestSong);
  // Missions 0 and 2 are updated but only 2 is claimed below, which leaves 0 waiting.
  save.UpdateSongAchievementSaveData(kBestSong, 0);
  save.UpdateSongAchievementSaveData(kBestSong, 2);
  save.ClaimedSongAchievementSaveData(kBestSong, 2);
}

UIParamRef Library() {
  FinishSongs(CurrentSave());
  return {};
}

UIParamRef Search() {
  FinishSongs(CurrentSave());
  // Song 62 is the one entry here that FinishSongs does not finish.
  CurrentSave().lsIdHistorySearchSongs = {137, 62, kBestSong, 29, 1001};
  return UIPrevParam{.uiIndex = UIIndex::UISongMenu};
}

UIParamRef Genre() {
  FinishSongs(CurrentSave());
  // Takes the second genre; `at` throws when there are fewer than two.
  const SongShelf genre = SongsByGenre().at(1);
  return UISongListParam{.lsIdSongs = genre.ids, .strTitle = genre.name};
}

UIParamRef Missions() {
  FinishSongs(CurrentSave());
  return UISongAchievementParam{.idSong = kBestSong};
}

UIParamRef Albums() { return UIMenuDetailParam{.tabIndex = TabSongMenuIndex::Album}; }

UIParamRef NewSongs() { return UINewSongParam{.lsIDSongs = {"132", "137", "113", "63"}}; }

UIParamRef ArenaSongs() { return UIArenaSongParam{.idArena = "Arena 3"}; }

UIParamRef BattleSong() {
  CurrentSave().isCheatSong = true;
  CurrentSave().idSongGameplay = 62;
  return {};
}

const Sample kLibrary({UIIndex::UISongMenu, Library, kToSongs});
const Sample kSearch({UIIndex::UISongSearch, Search, kToSongs});
const Sample kSongList({UIIndex::UISongList, Genre, kToSongs});
// Albums does not call FinishSongs, so the scores here come from `set scores` alone.
const Sample kBrowse({UIIndex::UIMenuDetail, Albums, kToSongs});
const Sample kMissions({UIIndex::UISongAchievement, Missions, kToSongs});
const Sample kNewSongs({UIIndex::UINewSong, NewSongs});
const Sample kArenaSongs({UIIndex::UIArenaSong, ArenaSongs});
const Sample kBattleSong({UIIndex::UIPVPSong, BattleSong, "set downloads stall"});

const Command kSetScores({"set scores", "", [](Session& session, Arguments&) { ChangeSave(session, FinishSongs); },
                          CommandKind::SetUp});

}  // namespace
}  // namespace qv::drive
