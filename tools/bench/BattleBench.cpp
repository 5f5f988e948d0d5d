#include <algorithm>
#include <span>
#include <vector>

#include "bench/Bench.h"
#include "bench/Drawing.h"
#include "drive/Command.h"
#include "drive/Session.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "game/data/Pieces.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/match/conductor/ChartChoice.h"
#include "game/match/conductor/GameController.h"

namespace qv::bench {
namespace {

/// Drawing in software is slow, so only some frames are drawn.
constexpr int kFramesPerDrawing = 20;

/// What a battle frame is weighed against: this many full-window layers, textured and blended.
constexpr int kBareLayers = 4;
/// Half the bare layers' texels let what lies under them show through.
constexpr std::uint8_t kSeeThrough = 160;

/// A window-sized picture of stripes and gradients, so that it is sampled like art rather than a flat colour.
const Texture& BarePicture() {
  static const Texture picture = [] {
    const glm::ivec2 size{Screen::Viewport().Size()};
    Bitmap bitmap(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        std::uint8_t* texel = bitmap.At(x, y);
        texel[0] = static_cast<std::uint8_t>(x * 255 / size.x);
        texel[1] = static_cast<std::uint8_t>(y * 255 / size.y);
        texel[2] = static_cast<std::uint8_t>((x + y) % 64 * 4);
        texel[3] = (x / 16 + y / 16) % 2 ? 255 : kSeeThrough;
      }
    }
    return Texture(std::move(bitmap));
  }();
  return picture;
}

/// The work of building and drawing a frame of the bare layers alone, over all threads.
double BareFrameWorkMs(Renderer& renderer) {
  const auto usual = Renderer::SetInterface([](DrawList& list) {
    const Rect window{{0, 0}, Screen::Size()};
    list.Cover(window);
    for (int layer = 0; layer < kBareLayers; ++layer) list.AddQuad(window, &BarePicture(), kWhite);
  });
  const double workBefore = ProcessMs();
  DrawFrame(renderer);
  Renderer::SetInterface(usual);
  return ProcessMs() - workBefore;
}

/// The song whose hard chart has the most notes.
int DensestSong() {
  return std::ranges::max(ParseSongIds(RemoteConfigManager::GetAllSongArena()), {},
                          [](int id) { return LoadSongChart(id, true)->totalBeat; });
}

/// While one exists, it times every frame that the session steps.
class FrameMeter {
 public:
  static inline FrameMeter* running = nullptr;

  explicit FrameMeter(Renderer& renderer) : renderer_(renderer) { running = this; }
  ~FrameMeter() { running = nullptr; }

  void EndFrame() {
    // The last frame of the song already belongs to the ending.
    if (!GameController::Instance()->isStartGame) return;
    renderer_.BuildFrame();
    cpuMs.push_back(ThreadMs() - frameStart_);
    drawCalls = std::max(drawCalls, Renderer::Stats().drawCalls);
    triangles = std::max(triangles, Renderer::Stats().triangles);
    if (Sprite::IsWaitingForPages()) ++framesLackingPages;
    if (cpuMs.size() % kFramesPerDrawing == 0) {
      const double workBefore = ProcessMs();
      frameMs.push_back(cpuMs.back() + MeasureMs([this] { renderer_.DrawOffscreen(); }));
      frameWorkMs.push_back(cpuMs.back() + ProcessMs() - workBefore);
      bareWorkMs.push_back(BareFrameWorkMs(renderer_));
    }
    frameStart_ = ThreadMs();
  }

  std::vector<double> cpuMs;
  std::vector<double> frameMs;
  /// Over all threads.
  std::vector<double> frameWorkMs;
  /// The bare layers', drawn beside every battle frame that is drawn.
  std::vector<double> bareWorkMs;
  int drawCalls = 0;
  int triangles = 0;
  /// Frames drawn while a page was still being decoded: a song is to have everything it shows before it starts.
  int framesLackingPages = 0;

 private:
  Renderer& renderer_;
  double frameStart_ = ThreadMs();
};

const drive::Hook kMeter({drive::Moment::AfterFrame, [](drive::Session&) {
                            if (FrameMeter::running) FrameMeter::running->EndFrame();
                          }});

/// Ten dancers with their skills, the table-driven bot and the brightest stage, played by touch.
void MeasureBattle() {
  Sprite::SetStreaming(true);
  drive::Session session;
  session.Run("set midgame\nset save arenaID \"Arena 7\"\nset save isHardMode true");
  RemoteConfigManager::SetupDefaultAfterTimeoutRemoteConfig();
  session.Run(fmt::format("enter battle {}\nuntil text \"3\"", DensestSong()));
  Renderer& renderer = session.GetRenderer();
  renderer.WarmUp();
  ShowUntilLoaded(renderer);

  FrameMeter meter(renderer);
  session.Run("play");

  const std::span<const double> cpuMs = meter.cpuMs;
  const std::size_t quarter = cpuMs.size() / 4;
  Report("battle.cpu_p99_ms", Percentile(cpuMs, 0.99));
  Report("battle.cpu_max_ms", Percentile(cpuMs, 1));
  Report("battle.cpu_early_median_ms", Percentile(cpuMs.first(quarter), 0.5));
  Report("battle.cpu_late_median_ms", Percentile(cpuMs.last(quarter), 0.5));
  Report("battle.frame_median_ms", Percentile(meter.frameMs, 0.5));
  const double frameWorkMs = Percentile(meter.frameWorkMs, 0.5);
  const double bareWorkMs = Percentile(meter.bareWorkMs, 0.5);
  Report("battle.frame_work_median_ms", frameWorkMs);
  Report("bare.frame_work_median_ms", bareWorkMs);
  Report("battle.frame_work_ratio", frameWorkMs / bareWorkMs);
  Report("battle.draw_calls", meter.drawCalls);
  Report("battle.triangles", meter.triangles);
  Report("battle.rss_mb", ResidentMegabytes());
  Report("battle.frames_lacking_pages", meter.framesLackingPages);
}

const Benchmark kBattle("battle", MeasureBattle);

}  // namespace
}  // namespace qv::bench
