/*
 * Holds the steps that lead from a chosen song to its solo match. A launch first records the song
 * in the save, then checks that its audio can be had, reports the start, and last of all closes
 * the menu behind a loading screen. TrySongForAd goes before all that: it shows a rewarded ad,
 * marks the match as a try and then runs the launch it was given.
 */
#include "game/songs/launch/SoloLaunch.h"

#include "engine/core/Log.h"
#include "game/data/GameManager.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/TDAnalytic.h"
#include "game/services/bundles/AssetBundleManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/songs/rules/SongLists.h"

namespace qv {
namespace {

bool CheckInternet() { return GameUlti::StartCheckNoInternet(/*isSearching=*/false, /*isShowText=*/true); }

}  // namespace

void ChooseSoloSong(int idSong) {
  GameSave& save = CurrentSave();
  save.idSongGameplay = idSong;
  save.isPVP = false;
  ++save.pveNumber;
}

bool CheckSongReachable(const SongPickData& song) {
  const auto chart = LoadChart(ChartPath(song.id, song.songName));
  // The bundle is null when the chart has its own audio, and also when no bundle is listed for the
  // song. Both cases count as reachable.
  const SongBundleData* bundle = chart && chart->clip ? nullptr : RemoteConfigManager::GetSongBundleData(song.id);
  if (!bundle) return true;
  const Action onLoaded = Unowned([] { Log::Info("Check bundle and internet"); });
  // The order matters: the connection is checked, with its message to the player, only when the
  // bundle is not on the device.
  if (AssetBundleManager::Instance()->IsSongBundleExists(bundle->nameBundle, onLoaded) || CheckInternet()) return true;
  // Or the next song from the library would count as a try, and miss its missions.
  CurrentSave().isTrySong = false;
  return false;
}

void TrackSoloStart(const SongPickData& song, std::string_view screen) {
  // With a limit of 2, counts of 0 and 1 report as tutorial matches, and from 2 on the caller's
  // screen name is used.
  const bool isTutorial = CurrentSave().countPlayGame < ConfigDefault::Instance()->numberPVETutorial;
  TDAnalytic::TrackGameStart(isTutorial ? "ftue_solo" : "solo", isTutorial ? "ftue" : screen, std::to_string(song.id),
                             song.songName);
}

void LogSoloPlay(int idSong, std::string_view source) {
  Parameters parameters;
  if (!source.empty()) parameters.emplace_back(AnalyticNameParameter::source, source);
  parameters.emplace_back(AnalyticNameParameter::talent, GameUlti::GetTalentScore());
  parameters.emplace_back(AnalyticNameParameter::song_details, SongDetails(idSong));
  LogPlayerEvent(AnalyticNameEvent::pve_play, parameters);
}

std::string SongDetails(int idSong) { return fmt::format("{}:{}", idSong, BestScore(idSong)); }

void StopMenuMusic() {
  SoundManager::Instance()->StopSoundBGM();
  SoundManager::Instance()->RemoveBGM();
}

void ShowMatchLoading() {
  Screens()->ShowUI(UIIndex::UILoading, UILoadingParam{.timer = 1, .nameScene = SceneName::kMatch});
}

void LeaveMenuForSong(int idSong) {
  StopMenuMusic();
  GameManager::Instance()->gameUlti->RemoveSongItem();
  // This must come before the loading screen is shown, or it would hide that one too.
  Screens()->HideAllUI();
  ShowMatchLoading();
  EnableMenuBar(false);
  Notify(ObserverNameEvent::RESET_ROTATION);
  AddRecentSong(idSong);
}

void LogSongTryPrompt() { LogRewardPrompt("try_song"); }

void TrySongForAd(Action launch) {
  // Without a connection nothing happens beyond the message: no ad, no try and no launch.
  if (!CheckInternet()) return;
  // The launch is captured by value because the ad ends after this function has returned.
  const auto onPaid = [launch] {
    // The flag has to be set before the launch, which may clear it again in CheckSongReachable. In
    // the other order, a failed launch would leave it set for the next song.
    CurrentSave().isTrySong = true;
    launch();
  };
  AdsManager::Instance()->ShowRewardedVideo({launch.GetOwner(), onPaid}, {}, AdSource::kTrySong);
}

}  // namespace qv
