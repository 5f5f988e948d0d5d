/*
 * Times the opening of each sample's screen and reports the worst of each figure. Every trial runs
 * in a forked child, which plays the steps up to the screen, times its frames and sends the
 * figures back through a pipe. The parent takes the median of the trials per screen, then the
 * maximum over the screens.
 */
#include "bench/Openings.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "bench/Bench.h"
#include "bench/Drawing.h"
#include "drive/Sample.h"
#include "drive/Session.h"

namespace qv::bench {
namespace {

/// Long steps see a screen's entrance through in few frames.
constexpr double kStepSeconds = 0.1;
constexpr std::size_t kSettledFrames = 5;
/// Each screen is opened this often, and each figure is the median of its openings, so that one stall of the machine
/// does not pass for a slow screen.
constexpr int kTrials = 3;

// Crosses the pipe as raw bytes, so it must stay trivially copyable: plain numbers, no strings or
// pointers.
struct Opening {
  /// The slowest frame until the screen stands: logic, layout, uploads, new shaders and drawing.
  double slowestMs = 0;
  /// The frame loop's own share of its busiest frame.
  double busiestMs = 0;
  double settledMs = 0;
  /// Over all threads.
  double settledWorkMs = 0;
};

Opening Open(const drive::SampleEntry& sample) {
  Sprite::SetStreaming(true);
  drive::Session session;
  session.Run(drive::StepsToMidGame());
  session.Run(sample.steps);
  Renderer& renderer = session.GetRenderer();
  renderer.WarmUp();
  ShowUntilLoaded(renderer);

  std::vector<double> frameMs;
  std::vector<double> loopMs;
  std::vector<double> workMs;
  // Times one frame by three clocks: wall time, CPU time of this thread and CPU time of the whole
  // process. The three lists grow together, so an index means the same frame in each.
  const auto timeFrame = [&](const std::function<void()>& logic) {
    const double loopBefore = ThreadMs();
    const double workBefore = ProcessMs();
    frameMs.push_back(MeasureMs([&] {
      logic();
      DrawFrame(renderer);
    }));
    loopMs.push_back(ThreadMs() - loopBefore);
    workMs.push_back(ProcessMs() - workBefore);
  };
  // The frame that shows the screen is timed too, and so are the later ones in which pictures are
  // still streaming in.
  timeFrame([&] { session.Run(fmt::format("show {}", EnumName(sample.screen))); });
  for (double age = 0; age < sample.settleSeconds; age += kStepSeconds) timeFrame([&] { session.Step(kStepSeconds); });
  while (Sprite::IsWaitingForPages()) timeFrame([] {});
  // These come last and are at least as many as the spans below take, so the settled figures never
  // reach back into the entrance.
  for (std::size_t frame = 0; frame < kSettledFrames; ++frame) timeFrame([&] { session.Step(); });
  return {Percentile(frameMs, 1), Percentile(loopMs, 1), Percentile(std::span(frameMs).last(kSettledFrames), 0.5),
          Percentile(std::span(workMs).last(kSettledFrames), 0.5)};
}

// Never returns into the parent's code that the fork copied. _Exit also skips exit handlers and
// static destructors, which belong to the parent.
[[noreturn]] void OpenAndSend(const drive::SampleEntry& sample, int pipeEnd) try {
  const Opening opening = Open(sample);
  std::_Exit(write(pipeEnd, &opening, sizeof opening) < 0 ? EXIT_FAILURE : EXIT_SUCCESS);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  std::_Exit(EXIT_FAILURE);
}

Opening OpenInNewProcess(const drive::SampleEntry& sample) {
  int ends[2] = {};
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t child = fork();
  if (child == 0) OpenAndSend(sample, ends[1]);
  // While the parent held this end open, the read below would wait for ever on a child that died
  // without writing. With it closed, the read returns 0 and the opening counts as failed.
  close(ends[1]);
  Opening opening;
  const bool hasAnswered = read(ends[0], &opening, sizeof opening) == sizeof opening;
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (!hasAnswered) throw std::runtime_error(fmt::format("{} did not open", EnumName(sample.screen)));
  return opening;
}

Opening MedianOpening(const drive::SampleEntry& sample) {
  std::vector<Opening> trials;
  for (int trial = 0; trial < kTrials; ++trial) trials.push_back(OpenInNewProcess(sample));
  // Each figure gets its own median, so the four may come from different trials.
  const auto median = [&](double Opening::* figure) {
    std::vector<double> values;
    for (const Opening& opening : trials) values.push_back(opening.*figure);
    return Percentile(values, 0.5);
  };
  return {median(&Opening::slowestMs), median(&Opening::busiestMs), median(&Opening::settledMs),
          median(&Opening::settledWorkMs)};
}

// The probing session is destroyed on return, before the first fork.
std::vector<drive::SampleEntry> Samples() {
  drive::Session probe;
  probe.Game();
  return drive::AllScreenSamples();
}

}  // namespace

void MeasureOpenings() {
  std::vector<Opening> openings;
  for (const drive::SampleEntry& sample : Samples()) {
    const Opening& opening = openings.emplace_back(MedianOpening(sample));
    if (!std::getenv("QUAVELO_BENCH_SCREENS")) continue;
    fmt::print(stderr, "{} open {:.1f} open_cpu {:.1f} frame {:.1f} frame_work {:.1f}\n", EnumName(sample.screen),
               opening.slowestMs, opening.busiestMs, opening.settledMs, opening.settledWorkMs);
  }
  // Each figure's maximum is also found separately, so the four may belong to different screens.
  // There must be at least one opening.
  const auto worst = [&](double Opening::* figure) { return std::ranges::max(openings, {}, figure).*figure; };
  Report("menu.open_max_ms", worst(&Opening::slowestMs));
  Report("menu.open_cpu_max_ms", worst(&Opening::busiestMs));
  Report("menu.frame_max_ms", worst(&Opening::settledMs));
  Report("menu.frame_work_max_ms", worst(&Opening::settledWorkMs));
}

}  // namespace qv::bench
