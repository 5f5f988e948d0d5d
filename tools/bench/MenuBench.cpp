/*
 * Measures how screens open, then how much CPU time the frame loop takes while the song list
 * scrolls. A hook that runs after the session's frames calls whatever function is set at that
 * moment, so frames can be timed in the middle of scripted drags and waits.
 */
#include <functional>
#include <stdexcept>
#include <vector>

#include "bench/Bench.h"
#include "bench/Openings.h"
#include "drive/Command.h"
#include "drive/Sample.h"
#include "drive/Session.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/songs/cells/InfinitySongItem.h"
#include "game/songs/library/UISongMenu.h"

namespace qv::bench {
namespace {

constexpr int kMostFlings = 40;

std::function<void()> onFrame;

const drive::Hook kMeter({drive::Moment::AfterFrame, [](drive::Session&) {
                            if (onFrame) onFrame();
                          }});

/// Flings the library's list from its first song to its last, with covers streaming in as they do in the window.
void MeasureScrolling() {
  drive::Session session;
  session.Run(drive::StepsToMidGame());
  Renderer& renderer = session.GetRenderer();
  renderer.WarmUp();
  Sprite::SetStreaming(true);
  session.Run("tap \"Songs\"\nwait 1");
  renderer.Screenshot();
  const ScrollView& scroll =
      Screens()->FindUI<UISongMenu>(UIIndex::UISongMenu)->infinitySongItem->scrollerSongItem->Scroll();

  std::vector<double> cpuMs;
  double frameStart = ThreadMs();
  // The clock is read again after each push, so a value spans from the end of one call to the end
  // of the next BuildFrame: the session's own work on that frame plus the building.
  onFrame = [&] {
    renderer.BuildFrame();
    cpuMs.push_back(ThreadMs() - frameStart);
    frameStart = ThreadMs();
  };
  const auto isAtEnd = [&scroll] { return scroll.Offset() >= scroll.MaxOffset() - 1; };
  // The cap ends the loop even if the list never arrives; the check below then fails the
  // benchmark.
  for (int fling = 0; fling < kMostFlings && !isAtEnd(); ++fling) session.Run("drag 540 1600 540 700 0.15\nwait 0.5");
  // The function refers to locals of this method, so it is cleared before they go.
  onFrame = {};
  Sprite::SetStreaming(false);
  if (!isAtEnd()) throw std::runtime_error("the song list did not reach its end");

  Report("menu.scroll_cpu_p99_ms", Percentile(cpuMs, 0.99));
  Report("menu.scroll_cpu_max_ms", Percentile(cpuMs, 1));
}

void MeasureMenus() {
  // First, as it forks, which a process that has drawn cannot.
  MeasureOpenings();
  MeasureScrolling();
}

const Benchmark kMenu("menu", MeasureMenus);

}  // namespace
}  // namespace qv::bench
