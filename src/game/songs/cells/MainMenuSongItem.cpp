/*
 * Fills the library's song cell from the song table and the save, and turns its buttons into
 * launches, purchases and mode changes. OnSetupSongItem comes first, since it sets the
 * songPickData that the other methods read. The play button, the ad and the gem purchase all end
 * in PlaySong, which writes the choice to the save, checks that the audio can be had, reports the
 * start and leaves the menu.
 */
#include "game/songs/cells/MainMenuSongItem.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Spending.h"
#include "game/framework/screens/MenuParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/songs/launch/SoloLaunch.h"
#include "game/songs/library/UISongMenu.h"
#include "game/songs/rules/SongLists.h"

namespace qv {
namespace {

/// Remote lists may still name three songs by their former ids.
int CurrentId(int idSong) {
  // An id of 80 becomes 1002, while 81 has no entry and is returned unchanged.
  constexpr std::array kRenumbered{std::pair{80, 1002}, std::pair{83, 1001}, std::pair{90, 1003}};
  const auto* entry = FindBy(kRenumbered, &std::pair<int, int>::first, idSong);
  return entry ? entry->second : idSong;
}

std::string_view LaunchSource() {
  constexpr std::array kPageNames{"song", "artist", "search"};
  const auto* library = Screens()->FindUIVisible<UISongMenu>(UIIndex::UISongMenu);
  if (!library) return {};
  // Indices 0 to 2 have names here and any other index counts as "genre". The empty result above,
  // for when the library is not visible, makes LogSoloPlay leave the source out.
  return HasIndex(kPageNames, library->IndexMenu) ? kPageNames[library->IndexMenu] : "genre";
}

}  // namespace

void MainMenuSongItem::OnSetupSongItem(int idSong) {
  ShowSong(CurrentId(idSong));
  // ShowSong has just written the bare name and "BPM: 120"; this cell wants the artist in the same
  // line and the number alone, so these two calls must follow it.
  txtSongName->SetText(songPickData->songName + " - <color=#FFFFFF>" + songPickData->artist);
  txtBPM->SetText(fmt::format("{}", songPickData->bpm));
  ShowBestResult();
  // ShowSong leaves the cell idle, so the playing look can only be restored after it.
  FollowLoadedPreview();
  UpdateNotify();
  ShowLock();
}

void MainMenuSongItem::ShowBestResult() {
  const auto record = FindRecord(CurrentSave().dictSongCompletedDatas, songPickData->id);
  txtHighScore->SetText(fmt::format("{}/50000", BestScore(songPickData->id)));
  // A record is not enough: a negative indexMedal hides the medal too.
  const bool hasMedal = record && record->indexMedal >= 0;
  goMedal->SetActive(hasMedal);
  if (hasMedal) imgRank->SetSprite(fmt::format("medal_{}", GameUlti::GetIndexRank(record->scoreSong)));
}

void MainMenuSongItem::ShowLock() {
  // CheckSongAvailable can set this. If it stays negative, the label keeps the text it has.
  int arenaIndex = -1;
  const bool isAvailable = RemoteConfigManager::CheckSongAvailable(songPickData->id, arenaIndex);
  goLock->SetActive(!isAvailable);
  goUnlock->SetActive(isAvailable);
  goAchievement->SetActive(isAvailable);
  if (!isAvailable && arenaIndex >= 0) txtUnlock->SetText(UnlockText(arenaIndex));
}

void MainMenuSongItem::UpdateNotify() {
  const auto missions = FindRecord(CurrentSave().dictSongAchievementSaveDatas, songPickData->id);
  // One mission that is completed but not yet claimed is enough for the badge.
  goNotify->SetActive(missions && std::ranges::any_of(missions->LsAchievementDatas, [](const auto& mission) {
                        return mission->isCompletedAchievement && !mission->isClaimedReward;
                      }));
}

void MainMenuSongItem::OnPreviewAsked(bool /*hasAudio*/) { CurrentSave().curSongIDPlayed = songPickData->id; }

void MainMenuSongItem::PlaySong() {
  if (!songPickData) return;
  const SongPickData& song = *songPickData;
  ChooseSoloSong(song.id);
  CurrentSave().isHardMode = isHardMode;
  CurrentSave().curSongIDPlayed = song.id;
  // Stopping here keeps the menu open and leaves the start out of the reports, the search history
  // and the recent songs.
  if (!CheckSongReachable(song)) return;
  TrackSoloStart(song, "song_tab");
  LogSoloPlay(song.id, LaunchSource());
  GameUlti::SaveHistorySearch(song.id);
  LeaveMenuForSong(song.id);
}

void MainMenuSongItem::OnPlayAdsClicked() { TrySongForAd({this, &MainMenuSongItem::PlaySong}); }

void MainMenuSongItem::OnBuySongClicked() {
  GameSave& save = CurrentSave();
  // The price may use up the whole balance: at a price of 20, 20 gems buy the song and leave 0,
  // while 19 do nothing.
  if (!songPickData || save.Gem < priceSong) return;
  save.SaveSongUnlock({.idSong = songPickData->id, .songType = SongType::Normal});
  NoteSpending("gems");
  save.Gem -= priceSong;
  PlaySong();
}

void MainMenuSongItem::OnAchievementClicked() {
  Screens()->ShowUI(UIIndex::UISongAchievement,
                    UISongAchievementParam{.idSong = songPickData->id, .mainMenuSongItem = this});
}

void MainMenuSongItem::AddHardSong() {
  isHardMode = true;
  if (songPickData) CurrentSave().lsIdHardSongs.push_back(songPickData->id);
}

void MainMenuSongItem::RemoveHardSong() {
  isHardMode = false;
  if (songPickData) RemoveFirst(CurrentSave().lsIdHardSongs, songPickData->id);
}

}  // namespace qv
