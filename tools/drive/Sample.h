#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/Command.h"
#include "game/framework/screens/UIIndex.h"
#include "game/framework/screens/UIParam.h"

namespace qv::drive {

/// How `show` and the gallery open a screen. Each feature keeps its own in a file under samples/; a screen without one
/// is opened with no record.
struct SampleEntry {
  UIIndex screen;
  /// Runs in the live game, so it may read the tables and add to the save what the screen needs.
  std::function<UIParamRef()> record;
  /// For the gallery: script lines between reaching the mid-game menu and `show`, such as the way into a match.
  std::string steps;
  /// When the gallery takes the picture: by default once a screen has come in, while a toast still stays.
  double settleSeconds = 1.5;
  /// For the gallery: script lines that bring the settled screen to its best moment.
  std::string laterSteps;
  /// The screen closes itself in its set-up, so the gallery draws its bare template.
  bool skipsSetUp = false;
};
using Sample = Registered<SampleEntry>;

/// Null when the screen has none.
const SampleEntry* FindSample(UIIndex screen);
/// Every screen that has a template, with its sample or else the default one. The game must be running.
std::vector<SampleEntry> AllScreenSamples();
/// Fails for a name that is no screen's.
UIIndex ScreenNamed(const std::string& name);

/// The script lines from start-up to a mid-game menu at rest.
std::string StepsToMidGame();

}  // namespace qv::drive
