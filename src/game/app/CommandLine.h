#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/app/Application.h"

namespace CLI {
class App;
}

namespace qv {

/// The options that the game and the driver share, as they are written. Empty ones were not given.
struct LaunchOptions {
  std::string dataDir;
  std::string host;
  std::string size;
  std::string scene;
  /// A chart to go straight into, solo, for testers; 0 for none.
  int play = 0;
  bool tester = false;
  bool fullscreen = false;
  /// Only a configuration file gives these, so that they never show in a list of processes.
  std::map<std::string, std::string, std::less<>> serviceKeys;
  QV_FIELDS(dataDir, host, size, scene, play, tester, fullscreen, serviceKeys)

  void AddTo(CLI::App& parser);
  /// Throws `std::runtime_error` for a value that makes no sense.
  ApplicationOptions ToApplicationOptions() const;
};

/// Reads the game's arguments over the JSON file that `--config` names. Nothing when they only asked for the help or
/// the version, which is then printed. Throws `std::runtime_error` with one clear line for a bad option.
std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& arguments);

/// False when the arguments asked for the help or the version, which is then printed.
bool ParseArguments(CLI::App& parser, const std::vector<std::string>& arguments);

}  // namespace qv
