/*
 * Takes the player from the battle button into the match: it picks a song, fetches its bundle if
 * it has one, and loads the match scene. The countdown, the cancel offer and the wait for the
 * match run side by side as routines and meet in `isDownloadedSong`, which the download's callback
 * sets. An error or hiding the screen goes through `StopWaiting`, which ends the routines and
 * makes late reports of the download count for nothing. The picked song has to be in place before
 * the rest of the setup runs.
 */
#include "game/songs/launch/UIPVPSong.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/Pieces.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/loading/LoadingText.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/TDAnalytic.h"
#include "game/services/bundles/AssetBundleManager.h"
#include "game/services/cloud/CloudManager.h"
#include "game/services/purchases/IAPManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/sound/Sounds.h"
#include "game/songs/rules/SongLists.h"

namespace qv {
namespace {

/// The song is presented for at least this long.
constexpr float kShowSeconds = 1;

const SongPickData& Song(int id) { return ConfigSongData::Instance()->GetSongDataByID(id); }

/// The first battles play the host's list in order.
std::optional<int> StartSong() {
  // Without an initialised remote config there is no list to read, and `DrawSongId` falls back to
  // a random song.
  if (!CloudManager::Instance()->remoteConfigManager.isInit) return {};
  const std::vector<int> ids = ParseSongIds(RemoteConfigManager::configStartSong);
  Log::Info("lsIdStartSongs: {}", ids.size());
  // Battles count from 1 and places from 0, so battle 3 takes place 2, while 0 and 1 both take
  // place 0. Once the place lies past the end of the list, there is no value and the random draw
  // takes over.
  const int place = std::max(CurrentSave().pvpNumber - 1, 0);
  if (!HasIndex(ids, place)) return {};
  Log::Info("lsIdStartSongs 1: {}", Song(ids[place]).songName);
  return ids[place];
}

}  // namespace

void UIPVPSong::OnSetUp(const UIParamRef& /*param*/) {
  PlaySound(SoundIndex::PVPSong);
  SoundManager::Instance()->StopSoundBGM();
  EnableMenuBar(false);
  goBtnCancel->SetActive(false);
  if (CurrentSave().numberCardUnlock <= 1) GameUlti::GetProfileTeamB();

  // Comes before the lines below because they read `songPickData`, and because
  // `CheckAndDownloadSong` looks up the id that this stores in the save.
  PickSong();
  AddRecentSong(songPickData->id);
  txtSongName->SetText(songPickData->songName);
  txtArtist->SetText(songPickData->artist);
  imgSong->SetSprite(songPickData->spriteSong);
  // A fill tween left over from an earlier showing would go on moving the bar after the reset.
  KillTweens(imgLoading);
  imgLoading->SetFillAmount(0);
  ReportPick();

  // Offline, the download fails at once and stops these again.
  isDownloadedSong = false;
  isAssetBundleSong = RemoteConfigManager::GetSongBundleData(songPickData->id) != nullptr;
  if (RemoteConfigManager::configCancelPvp.isEnable) StartRoutine(OfferCancel());
  StartRoutine(ShowGameplay());
  CheckAndDownloadSong();
}

void UIPVPSong::PickSong() {
  GameSave& save = CurrentSave();
  // Reading the flag also clears it, so a chosen song holds for one battle and the next one draws
  // again.
  const bool isChosen = std::exchange(save.isCheatSong, false);
  const int id = isChosen ? save.idSongGameplay : DrawSongId();
  songPickData = &Song(id);
  save.idSongGameplay = songPickData->id;
  if (!isChosen) GameUlti::RemoveSongFromListSong(id);
}

int UIPVPSong::DrawSongId() const {
  // The test bundle goes first, then the start list, then the random song. A null bundle falls
  // through to the list, just as when the test switch is off.
  if (const SongBundleData* bundle = isCheatDownload ? RemoteConfigManager::GetRandomSongBundleData() : nullptr) {
    return bundle->id;
  }
  const std::optional<int> listed = StartSong();
  return listed ? *listed : GameUlti::GetRandomSong();
}

void UIPVPSong::ReportPick() const {
  const bool isFirst = CurrentSave().pvpNumber == 1;
  TDAnalytic::TrackGameStart(isFirst ? "ftue_pvp" : "pvp", isFirst ? "ftue" : "lobby", std::to_string(songPickData->id),
                             songPickData->songName);
  LogPlayerEvent(AnalyticNameEvent::pvp_song_pick,
                 {{AnalyticNameParameter::song_id, songPickData->id}, {AnalyticNameParameter::talent, 0}});
}

void UIPVPSong::CheckAndDownloadSong() {
  const SongBundleData* bundle = RemoteConfigManager::GetSongBundleData(CurrentSave().idSongGameplay);
  // A song without a bundle has nothing to fetch: it is ready at once, and no countdown is
  // started.
  if (!bundle) {
    isDownloadedSong = true;
    return;
  }
  // Started before the download, so that a failure reported at once finds the countdown running
  // and ends it too.
  CountdownDownloadContent();
  // Keeps the count as it was at the start. If the download began at 0 and `StopWaiting` has since
  // raised `attempt_` to 1, the comparison fails and the report is dropped.
  const auto isAwaited = [this, attempt = attempt_] { return attempt == attempt_; };
  const auto onLoaded = [this, isAwaited] {
    if (isAwaited()) isDownloadedSong = true;
  };
  const auto onProgress = [this, isAwaited](float progress) {
    if (isAwaited()) imgLoading->SetFillAmount(progress);
  };
  // Offline, the no-internet notice says why, and the countdown tells of the song once it has gone.
  const auto onFailed = [this, isAwaited] {
    if (isAwaited() && !GameUlti::IsNoInternetShown()) ShowErrorDownloadContent();
  };
  AssetBundleManager::Instance()->DownloadSongBundle(bundle->nameBundle, BundleUrl(*bundle), {this, onLoaded},
                                                     {this, onProgress}, {this, onFailed}, /*isShowText=*/false);
}

void UIPVPSong::CountdownDownloadContent() { StartRoutine(CountdownDownloadBundle()); }

Routine UIPVPSong::CountdownDownloadBundle() {
  // Each round counts one second, then waits for as long as the no-internet notice is open, and
  // that wait is not counted. With a limit of 60 the song gets 60 rounds. A finished download is
  // noticed at the next check, not in the middle of a round.
  for (currentTime = 0; currentTime < countdownTime && !isDownloadedSong; ++currentTime) {
    co_await Seconds(1);
    co_await Until([] { return !GameUlti::IsNoInternetShown(); });
  }
  // The loop also ends when the download is done, so the flag tells the two endings apart.
  if (!isDownloadedSong) ShowErrorDownloadContent();
}

Routine UIPVPSong::OfferCancel() {
  co_await RealSeconds(RemoteConfigManager::configCancelPvp.countdownEnable);
  if (!isDownloadedSong) goBtnCancel->SetActive(true);
}

Routine UIPVPSong::ShowGameplay() {
  const RoutineHandle text = StartRoutine(AnimateLoadingText(txtLoading, txtLoadingDots, isAssetBundleSong));
  // With a bundle the download's progress moves the bar. Without one, the bar fills over the same
  // second as the wait below, so it is full when the match may load.
  if (!isAssetBundleSong) TweenFill(imgLoading, 1, kShowSeconds);
  co_await Seconds(kShowSeconds);
  // An open payment's seller would go with this scene, and its grant with it.
  co_await Until([this] { return isDownloadedSong && !IAPManager::Instance()->IsPurchasing(); });

  // Hidden before the load begins, so that a match already on its way cannot be cancelled.
  goBtnCancel->SetActive(false);
  // Loading additively keeps this scene, and the routine running in it, alive until the match is
  // there. The unload therefore has to come last.
  const auto load = Scenes::Load(SceneName::kMatch, LoadMode::Additive);
  while (!load->isDone) co_await NextFrame();
  text.Stop();
  Scenes::Unload(GetNode()->GetScene());
}

void UIPVPSong::StopWaiting() {
  ++attempt_;
  StopAllRoutines();
}

void UIPVPSong::ShowErrorDownloadContent() {
  // The wait ends before the error screen opens, so that neither the countdown nor a late failure
  // can open it a second time.
  StopWaiting();
  Manager()->ShowUI(UIIndex::UIErrorDownloadContent,
                    UIErrorDownloadContentParam{.idSong = songPickData->id, .mode = "PVP"});
}

void UIPVPSong::OnCancelClicked() {
  LogPlayerEvent(AnalyticNameEvent::pvp_cancel, {{AnalyticNameParameter::song_id, songPickData->id}});
  TDAnalytic::TrackGameResult(CurrentSave().pvpNumber != 0 ? "pvp" : "ftue_pvp", "cancel",
                              std::to_string(songPickData->id), songPickData->songName, 0, 0);
  SoundManager::Instance()->PauseSoundFX(SoundIndex::PVPSong);
  // Hiding comes first, or the main menu would be hidden along with the rest.
  Manager()->HideAllUI();
  Manager()->ShowUI(UIIndex::UIMainMenu);
}

}  // namespace qv
