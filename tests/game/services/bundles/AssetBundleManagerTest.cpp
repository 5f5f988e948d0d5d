/*
 * Downloads song bundles from a local HTTP server, or from the game's own network in its test
 * modes, and checks what is loaded, stored and reported. `Ask` notes each callback in an
 * `Outcome`, and `Finish` then runs frames until the manager is idle. The server answers on its
 * own thread, so a test sets `serve` before it asks, and what changes during a transfer is atomic
 * or a future.
 */
#include <httplib.h>
#include <chrono>
#include <future>
#include <thread>

#include "engine/assets/Content.h"
#include "game/data/chart/SongBundle.h"
#include "game/services/bundles/AssetBundleManager.h"
#include "platform/net/Network.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using Serve = std::function<void(httplib::Response&)>;

constexpr auto kBytes = "application/octet-stream";

class AssetBundleManagerTest : public GameFixture {
 protected:
  // Derives from `Object` so that it can be given as the owner of the callbacks in `Ask`.
  struct Outcome : Object {
    int loaded = 0;
    int failed = 0;
    std::vector<float> progress;
  };

  // The server is stopped before the join, as its thread listens until then. A test that never
  // called `Listen` has no thread to join.
  ~AssetBundleManagerTest() override {
    server.stop();
    if (serving.joinable()) serving.join();
  }

  static SongBundleData Song(int index) { return RemoteConfigManager::configSongBundle.songs.at(index); }
  static std::string BytesOf(const SongBundleData& song) { return Net().Get(BundleUrl(song))->Answer().body; }
  static Network& Net() { return Platform::Get().Net(); }
  static AssetBundleManager& Bundles() { return *AssetBundleManager::Instance(); }

  /// The address at which a real server answers with `serve`.
  std::string Listen() {
    server.Get("/song", [this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      serve(response);
    });
    // Binding here gives the port number before the thread starts. The loop then waits for the
    // server to run, so that no request comes too early.
    const int port = server.bind_to_any_port("127.0.0.1");
    serving = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
    return fmt::format("http://127.0.0.1:{}/song", port);
  }

  static void Ask(Outcome& outcome, const std::string& name, const std::string& url) {
    Bundles().DownloadSongBundle(name, url, {&outcome, [&outcome] { ++outcome.loaded; }},
                                 {&outcome, [&outcome](float part) { outcome.progress.push_back(part); }},
                                 {&outcome, [&outcome] { ++outcome.failed; }}, true);
  }
  static void Ask(Outcome& outcome, const SongBundleData& song) { Ask(outcome, song.nameBundle, BundleUrl(song)); }

  void Finish() {
    while (Bundles().IsDownloading()) {
      Frames();
      // Frames pass much faster than real time. The short sleep gives the server's thread a chance
      // while a request is open, and waits between attempts still pass at full speed.
      if (Net().HasOpenRequests()) std::this_thread::sleep_for(1ms);
    }
  }

  // Has to be declared before `bytes`, which is initialised from it.
  const SongBundleData song = Song(0);
  const std::string bytes = BytesOf(song);
  Serve serve;
  std::atomic<int> requests = 0;
  httplib::Server server;
  std::thread serving;
};

/// Promises `length` bytes, sends `part` and hangs up.
Serve BreakingOff(std::size_t length, std::string part) {
  return [=](httplib::Response& response) {
    response.set_content_provider(length, kBytes, [=](size_t, size_t, httplib::DataSink& sink) {
      sink.write(part.data(), part.size());
      // Returning false ends the connection before the promised length is reached.
      return false;
    });
  };
}

Serve Sending(std::string body, int status = 200) {
  return [=](httplib::Response& response) {
    response.status = status;
    response.set_content(body, kBytes);
  };
}

TEST_F(AssetBundleManagerTest, AFaultyServerCostsThreeAttemptsAndLeavesNothingBehind) {
  // A good bundle on disk, so that following the redirect to it would succeed and be noticed.
  files.Replace("elsewhere", bytes);
  // Some faults differ from a good answer in one point only. The cut-off transfer carries the
  // whole bundle but promised one byte more, and the oversized one is the bundle followed by
  // spaces.
  const std::pair<const char*, Serve> faults[] = {
      {"an error status", Sending(bytes, 500)},
      {"junk", Sending("<html>Welcome</html>")},
      {"half a bundle", Sending(bytes.substr(0, bytes.size() / 2))},
      {"another song's bundle", Sending(BytesOf(Song(1)))},
      {"a reset", BreakingOff(bytes.size(), "")},
      {"a cut-off transfer", BreakingOff(bytes.size() + 1, bytes)},
      {"an oversized bundle", Sending(bytes + std::string(SongBundle::kMaxBytes, ' '))},
      {"a redirect to a file", [&](auto& response) { response.set_redirect("file://" + files.PathOf("elsewhere")); }},
  };
  const std::string url = Listen();
  for (const auto& [name, fault] : faults) {
    SCOPED_TRACE(name);
    serve = fault;
    requests = 0;
    Outcome outcome;
    Ask(outcome, song.nameBundle, url);
    Finish();
    EXPECT_EQ(requests, 3);
    // Giving up after the third attempt calls neither callback; only the progress, back at zero,
    // tells of it.
    EXPECT_EQ(outcome.loaded + outcome.failed, 0);
    // What the loading bars show: none of the song arrived.
    EXPECT_EQ(outcome.progress.back(), 0);
    EXPECT_FALSE(files.Exists(song.nameBundle));
    EXPECT_FALSE(Bundles().songClip);
  }
}

TEST_F(AssetBundleManagerTest, FramesGoOnWhileASlowServerHoldsHalfTheSongBack) {
  std::promise<void> release;
  // A shared future, because the provider is stored as a copyable function and a plain future
  // cannot be copied.
  serve = [&, released = release.get_future().share()](httplib::Response& response) {
    response.set_content_provider(bytes.size(), kBytes, [&, released](size_t offset, size_t, httplib::DataSink& sink) {
      // The first call, at offset 0, sends half. The next one blocks the server's thread until the
      // test lets go.
      if (offset > 0) released.wait();
      return sink.write(bytes.data() + offset, offset > 0 ? bytes.size() - offset : bytes.size() / 2);
    });
  };
  Outcome outcome;
  // The loop below stops at 0.49, just short of one half, and also when the download ends, so a
  // failure cannot make it spin forever.
  Ask(outcome, song.nameBundle, Listen());
  while (outcome.progress.back() < 0.49f && Bundles().IsDownloading()) Frames();
  Pass(5);
  EXPECT_EQ(outcome.loaded, 0);
  // Nothing may be stored under the song's name before all of it has come, or half a bundle could
  // be taken for a cached one.
  EXPECT_FALSE(files.Exists(song.nameBundle));

  release.set_value();
  Finish();
  EXPECT_EQ(outcome.loaded, 1);
  EXPECT_EQ(outcome.progress.back(), 1);
  EXPECT_EQ(files.Read(song.nameBundle), bytes);
  EXPECT_EQ(Bundles().songItem->songID, song.id);
}

TEST_F(AssetBundleManagerTest, AnAnswerThatNeverEndsOrFallsSilentMeetsItsLimit) {
  enum class Flow { Dripping, Flooding, Silent };
  // Shared with the server, which goes on serving for a moment after the test.
  const auto flow = std::make_shared<std::atomic<Flow>>(Flow::Dripping);
  serve = [this, flow](httplib::Response& response) {
    response.set_chunked_content_provider(kBytes,
                                          [this, flow, sent = std::size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                            std::this_thread::sleep_for(5ms);
                                            // Reports success without writing, which keeps the
                                            // connection open but silent. At least one byte has
                                            // gone out by then.
                                            if (*flow == Flow::Silent && sent > 0) return true;
                                            const std::size_t part = *flow == Flow::Flooding ? 4096 : 1;
                                            sent += part;
                                            return sink.write(bytes.data(), part);
                                          });
  };
  const std::string url = Listen();
  // Long enough for any limit below to strike, on a loaded machine too.
  constexpr auto kHung = 60s;
  // Waits by the real clock and gives an answer of its own when no limit strikes, so that the test
  // fails instead of hanging.
  const auto errorOf = [&](RequestLimits limits) {
    const WebRequestPtr request = Net().Get(url, limits);
    const auto hung = std::chrono::steady_clock::now() + kHung;
    while (!request->IsDone() && std::chrono::steady_clock::now() < hung) std::this_thread::sleep_for(1ms);
    return request->IsDone() ? request->Answer().error : "still open";
  };
  // A byte every 5 ms keeps the transfer alive, so it is the limit on the whole time that has to
  // end it.
  EXPECT_THAT(errorOf({.timeoutSeconds = 0.1}), testing::HasSubstr("Timeout"));
  *flow = Flow::Flooding;
  // Parts of 4,096 bytes pass 10,000 with the third, at 12,288.
  EXPECT_THAT(errorOf({.maxBytes = 10'000}), testing::HasSubstr("size"));
  // Only the stall can end this one: the whole transfer is allowed an hour.
  *flow = Flow::Silent;
  EXPECT_THAT(errorOf({.timeoutSeconds = 3600, .stallSeconds = 1}), testing::HasSubstr("Timeout"));
}

TEST_F(AssetBundleManagerTest, ACachedSongNeedsNoNetworkUnlessItsFileIsDamaged) {
  files.Replace(song.nameBundle, bytes.substr(0, 100));
  // A file cut to 100 bytes does not count as a cached song, and the request below downloads it
  // anew.
  EXPECT_FALSE(Bundles().IsSongBundleExists(song.nameBundle));
  Outcome first;
  Ask(first, song);
  Finish();
  EXPECT_EQ(first.loaded, 1);

  Net().isCutOff = true;
  Outcome cached;
  Ask(cached, song);
  Pass(2);
  EXPECT_EQ(cached.loaded, 1);
  EXPECT_EQ(cached.progress.back(), 1);

  Outcome missing;
  Ask(missing, Song(1));
  // Fails before any frame has run, as the song is neither stored nor within reach.
  EXPECT_EQ(missing.failed, 1);
  EXPECT_EQ(first.failed + cached.failed, 0);
}

TEST_F(AssetBundleManagerTest, ALoadAnswersOnlyItsOwnRequest) {
  files.Replace(song.nameBundle, bytes);
  // Keeps the first download open, so that the second request finds it unfinished and replaces it.
  Net().downloadMode = DownloadMode::Stall;
  Outcome replaced, download, preview;
  Ask(replaced, Song(1));
  Ask(download, Song(2));
  EXPECT_TRUE(Bundles().IsSongBundleExists(song.nameBundle, {&preview, [&] { ++preview.loaded; }}));
  Pass(1);
  // The stored song has been loaded for the preview by now, and that must not be taken for the end
  // of the download.
  EXPECT_EQ(download.loaded, 0);

  Net().downloadMode = DownloadMode::Ok;
  Finish();
  EXPECT_THAT((std::array{replaced.failed, replaced.loaded, preview.loaded, download.loaded}),
              testing::ElementsAre(1, 0, 1, 1));
  // The download finished last, so its song is the one the manager holds, not the preview's.
  EXPECT_EQ(Bundles().songItem->songID, Song(2).id);
}

TEST_F(AssetBundleManagerTest, TimeOfflineCostsNoAttempt) {
  Net().downloadMode = DownloadMode::Fail;
  Outcome outcome;
  Ask(outcome, song);
  Net().isCutOff = true;
  // With three attempts in all, retries that counted while offline could use them up before the
  // network is back.
  Pass(20);
  Net().downloadMode = DownloadMode::Ok;
  Net().isCutOff = false;
  Finish();
  EXPECT_EQ(outcome.loaded, 1);
}

TEST_F(AssetBundleManagerTest, ANameThatIsAPathOrOneOfOurFilesFailsTheRequest) {
  // Names that are empty, lead to another folder with either slash, or belong to the game's own
  // files. Each is refused within the call, before a download starts.
  for (const char* name : {"", ".", "..", "../song", "a/b", "a\\b", "settings.json", "SaveData.journal", "events"}) {
    Outcome outcome;
    Ask(outcome, name, BundleUrl(song));
    EXPECT_EQ(outcome.failed, 1) << name;
    EXPECT_FALSE(Bundles().IsDownloading()) << name;
  }
}

}  // namespace
}  // namespace qv
