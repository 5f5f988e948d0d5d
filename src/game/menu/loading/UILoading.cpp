/*
 * Shows the loading screen while the next scene loads beside it, then unloads its own scene.
 * OnSetUp decides whether the song must come from a bundle. If so, FetchSong starts the download
 * and a countdown, and LoadScene waits until isDownloadedSong is set; otherwise that flag is true
 * from the start. Running out of time or a tap on Cancel stops all the routines, so the scene is
 * not loaded.
 */
#include "game/menu/loading/UILoading.h"

#include "engine/core/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/GameManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/loading/LoadingText.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/TDAnalytic.h"
#include "game/services/bundles/AssetBundleManager.h"
#include "game/services/purchases/IAPManager.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

constexpr float kLeadInSeconds = 1.5f;
/// The part of the bar that fills before the scene starts to load.
constexpr float kLeadInShare = 0.5f;

// Players with fewer finished counts than numberPVETutorial are logged as in the tutorial: with a
// limit of 3, counts 0, 1 and 2.
void LogCancel(const GameSave& save) {
  const int idSong = save.idSongGameplay;
  LogPlayerEvent(AnalyticNameEvent::pve_cancel, {{AnalyticNameParameter::song_id, idSong}});
  const bool isTutorial = save.countPlayGame < ConfigDefault::Instance()->numberPVETutorial;
  TDAnalytic::TrackGameResult(isTutorial ? "ftue_pvp" : "pve", "cancel", std::to_string(idSong),
                              ConfigSongData::Instance()->GetSongDataByID(idSong).songName, 0, 0);
}

}  // namespace

void UILoading::OnSetUp(const UIParamRef& param) {
  uiLoadingParam = param.OrDefault<UILoadingParam>();
  PlaySound(SoundIndex::LoadingGame);
  GameManager::Instance()->gameUlti->StopNotifyAchievement();

  const SongBundleData* bundle = Contains(uiLoadingParam->nameScene, SceneName::kMatch)
                                     ? RemoteConfigManager::GetSongBundleData(CurrentSave().idSongGameplay)
                                     : nullptr;
  // These flags must be set before FetchSong and LoadScene run, since the download's callbacks and
  // the wait for the song both read them.
  isAssetBundleSong = bundle != nullptr;
  isDownloadedSong = !isAssetBundleSong;
  goBtnCancel->SetActive(isAssetBundleSong);
  imgLoading->SetFillAmount(0);
  if (bundle) FetchSong(*bundle);
  StartRoutine(LoadScene());
}

void UILoading::FetchSong(const SongBundleData& bundle) {
  CountdownDownloadContent();
  // A download that an earlier showing gave up on may still end; it is not this showing's song.
  const auto isAwaited = [this, id = bundle.id] { return isAssetBundleSong && id == CurrentSave().idSongGameplay; };
  // The flag is only ever raised here, so the late end of another song's download leaves it as it
  // was.
  const auto onLoaded = [this, isAwaited] { isDownloadedSong = isDownloadedSong || isAwaited(); };
  const auto onProgress = [this, isAwaited](float progress) {
    if (isAwaited()) imgLoading->SetFillAmount(progress);
  };
  AssetBundleManager::Instance()->DownloadSongBundle(bundle.nameBundle, BundleUrl(bundle), {this, onLoaded},
                                                     {this, onProgress}, {}, /*isShowText=*/false);
}

void UILoading::CountdownDownloadContent() {
  countdown_.Stop();
  countdown_ = StartRoutine(CountDown());
}

// A second counts only once the no-internet message is gone, so time spent reading it does not use
// up the allowance. By default that is 60 such rounds.
Routine UILoading::CountDown() {
  for (currentTime = 0; currentTime < countdownTime; ++currentTime) {
    co_await Seconds(1);
    co_await Until([] { return !GameUlti::IsNoInternetShown(); });
  }
  if (!isDownloadedSong) ShowErrorDownloadContent();
}

Routine UILoading::LoadScene() {
  const RoutineHandle text = StartRoutine(AnimateLoadingText(txtLoading, txtLoadingDots, isAssetBundleSong));
  TweenValue(this, 0, kLeadInShare, kLeadInSeconds, [this](float amount) { ShowSceneProgress(amount); });
  co_await Seconds(kLeadInSeconds);
  // An open payment's seller would go with this scene, and its grant with it.
  co_await Until([this] { return isDownloadedSong && !IAPManager::Instance()->IsPurchasing(); });

  // From here the scene is on its way, so cancelling is no longer offered.
  goBtnCancel->SetActive(false);
  const auto load = Scenes::Load(uiLoadingParam->nameScene, LoadMode::Additive);
  while (!load->isDone) {
    // Maps the load onto the second half of the bar: a load at 0.4 shows 0.5 + 0.5 * 0.4 = 0.7.
    ShowSceneProgress(Lerp(kLeadInShare, 1.f, load->progress));
    co_await NextFrame();
  }
  text.Stop();
  Scenes::Unload(GetNode()->GetScene());
}

// With a bundled song the bar belongs to the download, so the lead-in and the scene's load leave
// it alone.
void UILoading::ShowSceneProgress(float amount) {
  if (!isAssetBundleSong) imgLoading->SetFillAmount(amount);
}

void UILoading::ShowErrorDownloadContent() {
  // Ends LoadScene too, so a download that finishes behind the error screen does not start the
  // match.
  StopAllRoutines();
  Manager()->ShowUI(UIIndex::UIErrorDownloadContent,
                    UIErrorDownloadContentParam{.idSong = CurrentSave().idSongGameplay, .mode = "PVE"});
}

void UILoading::OnCancelClicked() {
  LogCancel(CurrentSave());
  StopAllRoutines();
  // Fetched before Release, so that showing the menu afterwards asks nothing more of this screen.
  ScreenManager* screens = Manager();
  Release();
  screens->ShowUI(UIIndex::UIMainMenu);
}

void LeaveForMenu() {
  Screens()->ShowUI(UIIndex::UILoading, UILoadingParam{.timer = 1, .nameScene = SceneName::kMenu});
}

}  // namespace qv
