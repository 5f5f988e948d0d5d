#include "drive/Gallery.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <thread>

#include "drive/Sample.h"
#include "drive/ScriptRunner.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "game/app/Registry.h"

namespace qv::drive {
namespace {

/// The lines that bring each picture on screen, by its name.
std::map<std::string, std::string> PlanPictures(const DriveOptions& options) {
  Session probe(options);
  probe.Game();
  std::map<std::string, std::string> plans{
      {kKitScene, fmt::format("options --scene {}\nwait {}", kKitScene, SampleEntry{}.settleSeconds)}};
  for (const SampleEntry& sample : AllScreenSamples()) {
    const std::string name(EnumName(sample.screen));
    plans[name] = fmt::format("{0}\n{1}\n{2} {3}\nexpect screen {3}\nwait {4}\n{5}", StepsToMidGame(), sample.steps,
                              sample.skipsSetUp ? "sketch" : "show", name, sample.settleSeconds, sample.laterSteps);
  }
  return plans;
}

/// Waits for one run to end; false when it failed.
bool ReapOne() {
  int status = 0;
  return wait(&status) > 0 && status == 0;
}

}  // namespace

int DrawGallery(const std::string& folder, const std::vector<std::string>& only, DriveOptions options) {
  options.game.dataDir.clear();
  const std::map<std::string, std::string> plans = PlanPictures(options);
  for (const std::string& name : only) {
    if (!plans.contains(name)) Fail("the gallery has no picture called {}", name);
  }

  const unsigned maxRuns = std::max(1u, std::thread::hardware_concurrency() / 2);
  unsigned runs = 0;
  bool areAllDrawn = true;
  for (const auto& [name, plan] : plans) {
    if (!only.empty() && !Contains(only, name)) continue;
    for (; runs >= maxRuns; --runs) areAllDrawn &= ReapOne();
    // Every picture is checked for texts that are cut or covered, once it is written, so a failure still shows it.
    const std::string lines = fmt::format("{}\nshot {}\nexpect legible", plan, ToJson(folder + "/" + name + ".png"));
    const pid_t run = fork();
    if (run < 0) Fail("cannot start a new process");
    if (run == 0) std::_Exit(RunScript(Script::FromText(name, lines, options)));
    ++runs;
  }
  for (; runs > 0; --runs) areAllDrawn &= ReapOne();
  return areAllDrawn ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace qv::drive
