/*
 * Gets a song's chart and clip from the cached file or the network and publishes them in
 * `songItem` and `songClip`. A watched download runs from `DownloadSongBundle` to `Serve`, which
 * uses the cached chart or lets `DownloadWithRetries` repeat `Fetch`, and ends in `LoadChart`.
 * `LoadOrDownloadSongBundle` calls `Fetch` directly. The routines hand results on through the
 * shared request, whose chart stays null until a bundle opens. `myCoroutine` and `isDoneDownload`
 * belong to the watched download only.
 */
#include "game/services/bundles/AssetBundleManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/data/chart/SongBundle.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/data/save/GameSave.h"
#include "game/data/utilities/GameUlti.h"
#include "game/services/bundles/BundleCache.h"
#include "game/services/sound/SoundManager.h"
#include "platform/Platform.h"
#include "platform/files/FileStore.h"
#include "platform/net/Network.h"

namespace qv {
namespace {

constexpr int kMaxAttempts = 3;
constexpr float kRetrySeconds = 1;
constexpr float kOfflineSeconds = 3;
constexpr float kCachedProgressSeconds = 1.5f;
constexpr RequestLimits kLimits{.maxBytes = SongBundle::kMaxBytes, .timeoutSeconds = 300};

FileStore& Files() { return Platform::Get().Files(); }

// A failed write costs only a later download: the chart is already open in memory when this is
// called.
void Cache(const std::string& bundleName, std::string_view bytes) {
  if (Files().Replace(bundleName, bytes)) {
    Log::Info("[BUNDLE] Saved to: {}", Files().PathOf(bundleName));
  } else {
    Log::Warning("[BUNDLE] Could not save {}", bundleName);
  }
}

}  // namespace

std::string BundleUrl(const SongBundleData& bundle) {
  return bundle.android.empty() ? "" : bundle.android.front().GetUrlByRegionGroup(CurrentSave().regionGroup);
}

bool AssetBundleManager::HasInternetConnection() { return GameUlti::CheckInternetOnly(); }

bool AssetBundleManager::IsSongBundleExists(const std::string& bundleName, Action callback) {
  CloseBundles();
  // Reads and opens the whole file, so true means a usable bundle, not merely a file of that name.
  const Chart chart = OpenCachedBundle(bundleName);
  if (chart) loadCoroutine = StartRoutine(LoadChart(chart, std::move(callback)));
  return chart != nullptr;
}

void AssetBundleManager::DownloadSongBundle(const std::string& bundleName, const std::string& url, Action callback,
                                            Callback<float> onProgressChanged, Action downloadFailed, bool isShowText) {
  CloseBundles();
  if (!IsValidBundleName(bundleName)) {
    Log::Warning("[BUNDLE] Refused the name \"{}\"", bundleName);
    return downloadFailed();
  }
  // Looked up before the network check, so that a cached song also loads offline.
  const Chart cached = OpenCachedBundle(bundleName);
  if (!cached && !GameUlti::StartCheckNoInternet(false, isShowText)) return downloadFailed();

  myCoroutine.Stop();
  // False here means that the earlier request is still running or has used up its attempts; its
  // failure callback runs now. The flag is set first, so a callback that asks for a download does
  // not trigger itself again.
  if (!std::exchange(isDoneDownload, true)) {
    Log::Info("fail download");
    watchFailed();
    // That callback may have begun a request of its own.
    myCoroutine.Stop();
  }
  // Otherwise the bar of the earlier cached song would go on moving.
  cachedProgress_.Kill();
  watchFailed = std::move(downloadFailed);
  myCoroutine = StartRoutine(Serve({bundleName, url, std::move(callback), std::move(onProgressChanged), cached}));
}

void AssetBundleManager::CancelDownload() {
  myCoroutine.Stop();
  // Keeps the next request from reporting this one as replaced.
  isDoneDownload = true;
}

Routine AssetBundleManager::LoadOrDownloadSongBundle(std::string bundleName, std::string url, Action callback) {
  CloseBundles(/*stopsPreview=*/false);
  const auto request =
      std::make_shared<Request>(Request{.bundleName = bundleName, .url = url, .chart = OpenCachedBundle(bundleName)});
  // A refused name skips the fetch, and the routine ends without the callback.
  if (!request->chart && IsValidBundleName(bundleName)) co_await Fetch(request);
  if (request->chart) co_await LoadChart(request->chart, callback);
}

void AssetBundleManager::UnloadAllBundles(bool unloadAllLoadedObjects) {
  CloseBundles(unloadAllLoadedObjects);
  Log::Info("All AssetBundles unloaded.");
}

// Ends a load that is still waiting, so its callback does not run. Music stops only if it is
// playing the clip loaded last; `songClip` and `songItem` keep their values.
void AssetBundleManager::CloseBundles(bool stopsPreview) {
  loadCoroutine.Stop();
  SoundManager& sound = *SoundManager::Instance();
  if (stopsPreview && songClip && sound.GetBGMSource()->Clip() == songClip) sound.StopSoundBGM();
}

Routine AssetBundleManager::Serve(Request given) {
  const auto request = std::make_shared<Request>(std::move(given));
  isDoneDownload = false;
  SoundManager::Instance()->StopSoundBGM();
  if (request->chart) {
    Log::Info("[BUNDLE] Load from local: {}", Files().PathOf(request->bundleName));
    // The bar fills over 1.5 s on its own, while the chart needs only a frame, so the callback
    // normally comes before the bar is full.
    cachedProgress_ = TweenValue(this, 0, 1, kCachedProgressSeconds, request->onProgressChanged);
  } else {
    co_await DownloadWithRetries(request);
    // `isDoneDownload` stays false here, which is how the next request knows to call this one's
    // failure callback.
    if (!request->chart) co_return;
  }
  // The flag is set before the callback, so a download begun inside it does not count this one as
  // failed.
  const Action finish{this, [this, callback = request->callback] {
                        isDoneDownload = true;
                        callback();
                      }};
  co_await LoadChart(request->chart, finish);
}

Routine AssetBundleManager::DownloadWithRetries(SharedRequest request) {
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    // Waiting offline uses up no attempt. With checks 3 s apart, a connection that returns after 7
    // s is noticed at 9 s.
    while (!HasInternetConnection()) {
      Log::Warning("[BUNDLE] No internet. Waiting...");
      co_await Seconds(kOfflineSeconds);
    }
    Log::Info("[BUNDLE] Attempt {0}/{1} to download: {2}", attempt, kMaxAttempts, request->url);
    co_await Fetch(request);
    if (request->chart) co_return;
    co_await Seconds(kRetrySeconds);
  }
  Log::Error("[BUNDLE] Failed to download after retries.");
}

Routine AssetBundleManager::Fetch(SharedRequest request) {
  const WebRequestPtr download = Platform::Get().Net().Download(request->url, kLimits);
  do {
    request->onProgressChanged(download->Progress());
    Log::Info("[BUNDLE] Downloading... {:.1f}%", download->Progress() * 100);
    co_await NextFrame();
  } while (!download->IsDone());

  const WebAnswer& answer = download->Answer();
  // A complete answer that does not open as a bundle leaves the chart null, and so counts as a
  // failed attempt.
  if (answer.Succeeded()) request->chart = OpenBundle(request->bundleName, answer.body);
  // A bar shows what has arrived: nothing of a song that failed, which the next attempt fetches from its start.
  request->onProgressChanged(request->chart ? 1 : 0);
  if (!answer.Succeeded()) {
    Log::Warning("[BUNDLE] Download error: {}", answer.error);
    co_return;
  }
  // Only bytes that opened are stored, so a bad body is not kept.
  if (request->chart) Cache(request->bundleName, answer.body);
}

Routine AssetBundleManager::LoadChart(Chart chart, Action callback) {
  // The wait lets the starter return before the callback runs, and gives `CloseBundles` a chance
  // to stop the load. The fields are set before the callback, which may read them.
  co_await NextFrame();
  songItem = chart;
  songClip = chart->clip;
  callback();
}

}  // namespace qv
