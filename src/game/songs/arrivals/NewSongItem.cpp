/*
 * Shows one new song as playable or locked by arena, and starts a solo game with it.
 */
#include "game/songs/arrivals/NewSongItem.h"

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/data/utilities/GameUlti.h"
#include "game/songs/launch/SoloLaunch.h"
#include "game/songs/rules/SongLists.h"

namespace qv {

void NewSongItem::OnSetup(int idSong) {
  // Comes first, because GetIndexArenaSong looks the song up through songPickData and not through
  // idSong.
  ShowSong(idSong);
  const int arenaIndex = GetIndexArenaSong();
  // In arena 2 a song of arena 3 is locked, since 2 < 3; at arena 3 it is open.
  const bool isLocked = ConfigArena::Instance()->GetArenaIndexByID(CurrentSave().arenaID) < arenaIndex;
  goLock->SetActive(isLocked);
  goBtnPlay->SetActive(!isLocked);
  txtUnlock->SetText(UnlockText(arenaIndex));
}

int NewSongItem::GetIndexArenaSong() const {
  // Stays -1 if no arena lists the song; with 8 arenas the result is then 7.
  int arenaIndex = -1;
  RemoteConfigManager::CheckSongAvailable(songPickData->id, arenaIndex);
  return arenaIndex >= 0 ? arenaIndex : Count(RemoteConfigManager::configArenaSong.arenaSongs) - 1;
}

void NewSongItem::OnPreviewAsked(bool hasAudio) {
  if (hasAudio) CurrentSave().curSongIDPlayed = songPickData->id;
}

void NewSongItem::PlayGame() {
  // A failed check ends here, before anything is chosen, tracked or logged.
  if (!GameUlti::StartCheckNoInternet(/*isSearching=*/false, /*isShowText=*/false)) return;
  ChooseSoloSong(songPickData->id);
  TrackSoloStart(*songPickData, "song_tab");
  LogSoloPlay(songPickData->id, "new_song");
  LeaveMenuForSong(songPickData->id);
}

}  // namespace qv
