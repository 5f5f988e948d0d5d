#pragma once

#include <memory>
#include <string>

#include "engine/motion/Tween.h"
#include "game/framework/Singleton.h"

namespace qv {

class AudioClip;
struct SongBundleData;
namespace Tessaline {
struct SongItem;
}

/// Where this player's region fetches the bundle; empty when the record lists no address.
std::string BundleUrl(const SongBundleData& bundle);

/// Fetches, caches and opens the bundles of the songs whose audio is not packed. It serves one download at a time.
class AssetBundleManager : public SingletonMono<AssetBundleManager> {
 public:
  /// Whether the bundle is cached. If so its chart is loaded, and `callback` follows in a later frame.
  bool IsSongBundleExists(const std::string& bundleName, Action callback = {});

  /// `callback` runs once the chart is loaded. `downloadFailed` runs when the request cannot start, and when a newer
  /// one replaces it; after three failed attempts neither does, so the caller needs a time-out. Offline, `isShowText`
  /// chooses a line of text in place of the no-internet notice.
  void DownloadSongBundle(const std::string& bundleName, const std::string& url, Action callback,
                          Callback<float> onProgressChanged, Action downloadFailed, bool isShowText);
  /// False once the request has succeeded, or its last attempt has failed.
  bool IsDownloading() const { return myCoroutine.IsRunning(); }
  /// Neither of its callbacks is called.
  void CancelDownload();
  /// A single attempt, which fails silently.
  Routine LoadOrDownloadSongBundle(std::string bundleName, std::string url, Action callback);

  static bool HasInternetConnection();
  std::shared_ptr<const AudioClip> GetSongClip() const { return songClip; }
  std::shared_ptr<Tessaline::SongItem> GetSongItem() const { return songItem; }
  void UnloadAllBundles(bool unloadAllLoadedObjects);

  /// Of the bundle loaded last.
  std::shared_ptr<const AudioClip> songClip;
  std::shared_ptr<Tessaline::SongItem> songItem;
  bool isDoneDownload = true;

 private:
  using Chart = std::shared_ptr<Tessaline::SongItem>;
  struct Request {
    std::string bundleName;
    std::string url;
    Action callback;
    Callback<float> onProgressChanged;
    /// Null until the bundle has been opened.
    Chart chart;
  };
  /// Shared by the routines that serve it, so that none holds a reference into another's frame.
  using SharedRequest = std::shared_ptr<Request>;

  void CloseBundles(bool stopsPreview = true);
  Routine Serve(Request request);
  Routine DownloadWithRetries(SharedRequest request);
  Routine Fetch(SharedRequest request);
  Routine LoadChart(Chart chart, Action callback);

  Action watchFailed;
  RoutineHandle myCoroutine;
  RoutineHandle loadCoroutine;
  Tween cachedProgress_;
};

}  // namespace qv
