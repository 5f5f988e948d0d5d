/*
 * Chooses the hub's background song and shows its title. GetRandomSongPlay keeps a song already
 * held in the shared playSongItem and plays it if its clip is loaded and no music is running.
 * Without a clip, DownloadSong goes for the bundle, and OnBundleLoaded puts the loaded song in
 * place and starts it.
 */
#include "game/menu/hub/PreviewSong.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "game/data/GameManager.h"
#include "game/data/chart/SongItem.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/framework/widgets/MarqueeTextAnimation.h"
#include "game/services/bundles/AssetBundleManager.h"
#include "game/services/sound/SoundManager.h"

namespace qv {

void PreviewSong::GetRandomSongPlay() {
  GameUlti& utilities = *GameManager::Instance()->gameUlti;
  if (!utilities.playSongItem) utilities.GetRandomSongItemByArena();
  if (!utilities.playSongItem) return;
  if (!utilities.playSongItem->clip) {
    DownloadSong(utilities.playSongItem->songID);
  } else if (!SoundManager::Instance()->GetBGMSource()->IsPlaying()) {
    utilities.PlaySoundSongItem();
  }
  // Read again rather than kept from above, as OnBundleLoaded can put another item in its place.
  if (const Tessaline::SongItemPtr song = utilities.playSongItem) {
    txtSong->SetText(fmt::format("{0} - <color=#FFFFFF>{1}", song->coverArt, song->author));
    marquee->Restart();
  }
}

void PreviewSong::DownloadSong(int idSong) {
  const SongBundleData* bundle = RemoteConfigManager::GetSongBundleData(idSong);
  AssetBundleManager& bundles = *AssetBundleManager::Instance();
  const Action onLoaded{this, &PreviewSong::OnBundleLoaded};
  // A song without bundle data is left alone. When the bundle exists, the work ends here, with
  // onLoaded already handed over.
  if (!bundle || bundles.IsSongBundleExists(bundle->nameBundle, onLoaded)) return;
  if (GameUlti::CheckInternetOnly()) {
    bundles.DownloadSongBundle(bundle->nameBundle, BundleUrl(*bundle), onLoaded, {}, {}, false);
  } else {
    GameManager::Instance()->gameUlti->GetRadomSongLocalNoInternet();
  }
}

void PreviewSong::OnBundleLoaded() {
  const Tessaline::SongItemPtr song = AssetBundleManager::Instance()->songItem;
  // A download can outlast the visit, and a hidden widget must not start music.
  if (!IsActiveAndEnabled() || !song) return;
  GameUlti& utilities = *GameManager::Instance()->gameUlti;
  // PlaySoundSongItem is given no song, so the shared item has to be replaced before the call.
  utilities.playSongItem = song;
  utilities.PlaySoundSongItem();
  Notify(ObserverNameEvent::RESET_SONG_ITEM, song->songID);
}

}  // namespace qv
