/*
 * Runs a song cell's preview, from the tap to the sound. OnPlayMusicClicked loads the chart and
 * plays it at once if it has audio; otherwise DownloadSong gets the bundle and its callback plays
 * it. PlayLoadedPreview then announces the song's id to the observing cells: those with that song
 * show as playing and the others go idle. Each fetch remembers the value of fetch_, and
 * StopWaiting raises it, so late reports are ignored.
 */
#include "game/songs/cells/SongCell.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/GameManager.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/widgets/MarqueeTextAnimation.h"
#include "game/services/bundles/AssetBundleManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/shop/tickets/AdTicketRewardButton.h"
#include "game/songs/cells/SongCover.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kMarqueeSpeed = 100;

GameUlti& Ulti() { return *GameManager::Instance()->gameUlti; }

}  // namespace

void SongCell::Awake() {
  // Also while hidden: a page that comes back must not show a preview that has ended.
  Observer::Instance()->AddObserver(ObserverNameEvent::RESET_SONG_ITEM, {this, &SongCell::ResetSongItemCallback});
}

void SongCell::ShowSong(int idSong) {
  songPickData = &ConfigSongData::Instance()->GetSongDataByID(idSong);
  cover->imgDisk->SetSprite(songPickData->spriteSong);
  txtSongName->SetText(songPickData->songName);
  if (txtArtist) txtArtist->SetText(songPickData->artist);
  if (txtBPM) txtBPM->SetText(fmt::format("BPM: {}", songPickData->bpm));
  for (MarqueeTextAnimation* line : GetNode()->GetAllInChildren<MarqueeTextAnimation>()) line->Restart();
  // Besides the idle look, this drops a fetch that was begun for the cell's former song.
  ResetButton();
}

void SongCell::FollowLoadedPreview() {
  // The loaded preview is treated as if it had just been announced, so a cell with another song
  // goes idle.
  if (Ulti().playSongItem) ResetSongItemCallback(Ulti().playSongItem->songID);
}

void SongCell::OnPlayMusicClicked() {
  // False means that a preview is playing or awaited, so this tap stops it.
  if (!isPlaying) {
    ResetButton();
    SoundManager::Instance()->PauseSoundBGM();
    return;
  }
  const auto chart = LoadChart(ChartPath(songPickData->id, songPickData->songName));
  if (!chart) return;
  // Set before any audio is there, so that a second tap on the cover during the download gives up
  // the wait instead of starting another.
  isPlaying = false;
  OnPreviewAsked(chart->clip != nullptr);
  if (!chart->clip) return DownloadSong(*chart);
  Ulti().LoadSoundSongItem(songPickData->id);
  PlayLoadedPreview();
}

void SongCell::DownloadSong(const Tessaline::SongItem& chart) {
  const SongBundleData* bundle = RemoteConfigManager::GetSongBundleData(chart.songID);
  if (!bundle) return;
  AssetBundleManager* bundles = AssetBundleManager::Instance();
  // If fetch_ was 4, it becomes 5 and the lambda keeps 5. A later StopWaiting makes it 6, the
  // comparison fails, and this fetch's reports no longer touch the cell.
  const auto isAwaited = [this, fetch = ++fetch_] { return fetch == fetch_; };
  const auto onLoaded = [this, isAwaited, bundles] {
    if (!isAwaited()) return;
    Ulti().playSongItem = bundles->songItem;
    PlayLoadedPreview();
  };
  const auto onProgress = [this, isAwaited](float progress) {
    if (isAwaited()) cover->imgProgressDownload->SetFillAmount(progress);
  };
  const auto onFailed = [this, isAwaited] {
    if (isAwaited()) ResetButton();
  };

  if (btnPlay) btnPlay->interactable = false;
  // With the bundle already present, onLoaded carries on from here, so the progress ring is not
  // shown.
  if (bundles->IsSongBundleExists(bundle->nameBundle, {this, onLoaded})) return;
  cover->goDownload->SetActive(true);
  cover->imgProgressDownload->SetFillAmount(0);
  bundles->DownloadSongBundle(bundle->nameBundle, BundleUrl(*bundle), {this, onLoaded}, {this, onProgress},
                              {this, onFailed}, /*isShowText=*/true);
}

void SongCell::PlayLoadedPreview() {
  // This ends the wait and frees the button before the sound starts. The notice below also reaches
  // this cell, and that is what turns its own cover to the playing look.
  StopWaiting();
  Ulti().PlaySoundSongItem();
  OnPreviewStarted();
  Notify(ObserverNameEvent::RESET_SONG_ITEM, songPickData->id);
}

void SongCell::ResetSongItemCallback(int idSong) {
  // A cell that was never filled has no song to compare, so it switches itself off.
  if (!songPickData) return SetActive(false);
  if (songPickData->id != idSong) return ResetButton();
  isPlaying = false;
  cover->ShowPlaying(true);
}

void SongCell::ResetButton() {
  StopWaiting();
  isPlaying = true;
  cover->ShowPlaying(false);
}

void SongCell::StopWaiting() {
  // This runs on disable too, so a download that finishes after the cell is hidden does not start
  // to play.
  ++fetch_;
  cover->goDownload->SetActive(false);
  if (btnPlay) btnPlay->interactable = true;
}

NodeSpec PreviewCover(SongCell& cell, float side) {
  return Embed(SongCoverView, side).Into(cell.cover).OnClick(cell, &SongCell::OnPlayMusicClicked);
}

NodeSpec SongNameLine(NodeSpec label) {
  return Marquee(std::move(label), 52).With<MarqueeTextAnimation>([](MarqueeTextAnimation& line) {
    line.speed = kMarqueeSpeed;
  });
}

NodeSpec TrySongButton() {
  return AdButton("Try", ButtonSize::Small).Child(AdTicketBadge().At(anchor::kTopRight, {14, 42})).Named("Try");
}

NodeSpec PlaySongButton() { return SecondButton("PLAY", ButtonSize::Small).Named("Play"); }

}  // namespace qv
