/*
 * Shows one song of the solo pick with either a play button or a lock and an ad button. The ad
 * path is handed `OnPlayClicked` as its continuation, so both ways of starting share one handler
 * and one report.
 */
#include "game/songs/pick/TutorialSongItem.h"

#include "engine/scene/Node.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/songs/launch/SoloLaunch.h"
#include "game/songs/pick/UITutorialSongPick.h"

namespace qv {

void TutorialSongItem::OnSetupItem(int idSong, UITutorialSongPick* pick) {
  songID = idSong;
  parent = pick;
  ShowSong(idSong);
  // The check needs somewhere to write this; the row itself uses just the returned answer.
  int arenaIndex = -1;
  const bool isAvailable = RemoteConfigManager::CheckSongAvailable(idSong, arenaIndex);
  goBtnPlay->SetActive(isAvailable);
  goLock->SetActive(!isAvailable);
  goBtnAds->SetActive(!isAvailable);
  FollowLoadedPreview();
}

// A preview already makes the song the saved gameplay song, but leaves the battle and hard mode
// flags to `SetIDSong`.
void TutorialSongItem::OnPreviewStarted() { CurrentSave().idSongGameplay = songID; }

void TutorialSongItem::OnPlayClicked() {
  parent->OnPlayClicked(*songPickData);
  TrackSoloStart(*songPickData, "lobby");
}

void TutorialSongItem::OnAdPlayClicked() { TrySongForAd({this, &TutorialSongItem::OnPlayClicked}); }

void TutorialSongItem::SetIDSong() const {
  GameSave& save = CurrentSave();
  save.idSongGameplay = songID;
  save.isPVP = false;
  save.isHardMode = false;
}

}  // namespace qv
