/*
 * Turns the command line, and a JSON file it may name, into `LaunchOptions`, then checks these and
 * converts them to `ApplicationOptions`. `ParseCommandLine` parses the arguments twice, before and
 * after reading the file, so that they win over it. Mistakes leave as `std::runtime_error`, and a
 * request for help or the version as an empty result.
 */
#include "game/app/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/core/FileReading.h"
#include "engine/core/Json.h"
#include "engine/window/WindowSize.h"
#include "game/app/Registry.h"
#include "game/data/GameVersion.h"

namespace qv {
namespace {

/// A mistake in what was asked for, which the help puts right.
std::runtime_error OptionError(std::string_view line) {
  return std::runtime_error(fmt::format("{}; see --help", line));
}

/// What stands where the folder or one that holds it should be, and keeps the game from making it. Anything else that
/// keeps it out is said when the game takes the folder.
std::optional<std::filesystem::path> FileInTheWay(const std::filesystem::path& folder) {
  // Climbs from the folder towards the root until something exists. For "a/b/c" where "a/b" is a
  // file, "c" is not found and "a/b" is returned; where "a/b" is a folder, the climb ends there,
  // as "c" can be made inside it. The path is made absolute so that a relative one has parents to
  // climb to.
  std::error_code error;
  for (std::filesystem::path place = std::filesystem::absolute(folder, error); !error; place = place.parent_path()) {
    std::error_code unreadable;
    const std::filesystem::file_status status = std::filesystem::status(place, unreadable);
    if (std::filesystem::is_directory(status)) break;
    if (std::filesystem::exists(status)) return place;
    // The root is its own parent, so without this the climb would never end there.
    if (place == place.parent_path()) break;
  }
  return std::nullopt;
}

/// Its complaints name members, never values: the file holds keys.
LaunchOptions ReadConfigFile(const std::string& path) {
  const FileBytes read = ReadFileWithin(path, file_limit::kConfig);
  if (read.isTooLarge) throw std::runtime_error(TooLargeLine(path, file_limit::kConfig));
  const std::optional<std::string>& text = read.bytes;
  if (!text) throw std::runtime_error("cannot read " + path);
  LaunchOptions options;
  const JsonResult result = FromJson(*text, options);
  if (!result) throw std::runtime_error(path + " does not hold a JSON object");
  // A misspelt member is an error, not something to pass over, or the option would keep its
  // default unnoticed. Only the first complaint is told.
  if (!result.ignored.empty()) throw OptionError(path + ": no such option: " + result.ignored.front());
  if (!result.problems.empty()) {
    const std::string& problem = result.problems.front();
    // A problem reads as a member's name, a colon and the details; only the name goes into the
    // message.
    throw OptionError(path + ": bad value for " + problem.substr(0, problem.find(':')));
  }
  return options;
}

}  // namespace

// The parser keeps references to these members and writes to them while parsing, so the object
// must stay in place and outlive the parser's use. The service keys have no option here and can
// only come from the config file.
void LaunchOptions::AddTo(CLI::App& parser) {
  // Left empty, the default folder would be used without a word.
  const auto namesFolder = [](const std::string& folder) { return folder.empty() ? "must name a folder" : ""; };
  parser.add_option("--data-dir", dataDir, "The folder of the save, the settings and the downloads")
      ->type_name("DIR")
      ->check(namesFolder);
  parser.add_option("--host", host, "Where bundles, remote values and the time come from")->type_name("URL");
  parser.add_option("--size", size, "The window's size in pixels (540x960)")->type_name("WxH");
  parser.add_option("--scene", scene, "Open a tool scene: ChartEditor or MonitorTest")->type_name("NAME");
  parser.add_flag("--tester", tester, "Have the local host list this device as a tester");
  parser.add_option("--play", play, "With --tester, go straight into a solo song (its hard chart is 20000 + its id)")
      ->type_name("SONG");
}

ApplicationOptions LaunchOptions::ToApplicationOptions() const {
  // All of these before the window, whose want of a display would hide them.
  if (const auto file = dataDir.empty() ? std::nullopt : FileInTheWay(dataDir)) {
    throw OptionError(fmt::format("--data-dir: \"{}\" is a file, not a folder", file->string()));
  }
  if (!host.empty() && !host.starts_with("http://") && !host.starts_with("https://")) {
    throw OptionError("--host must be an http or https address");
  }
  if (!scene.empty() && !IsSceneName(scene)) throw OptionError("there is no scene called " + scene);
  if (play != 0 && !tester) throw OptionError("--play is only for testers: add --tester");
  // "540x960" passes; "100x960" does not, as 100 is under the smallest side. An empty text means
  // the default size and is never parsed.
  const std::optional<glm::ivec2> windowSize = size.empty() ? Screen::kDefaultWindowSize : ParseWindowSize(size);
  if (!windowSize) {
    throw OptionError(fmt::format("--size must read WxH, each from {} to {}", kMinWindowSide, kMaxWindowSide));
  }
  return {.platform = {.dataDir = dataDir, .host = host, .tester = tester, .serviceKeys = serviceKeys},
          .scene = scene,
          .playChart = play,
          .windowSize = *windowSize};
}

// False means that help or the version was asked for and has been printed, so there is nothing to
// launch.
bool ParseArguments(CLI::App& parser, const std::vector<std::string>& arguments) {
  try {
    // CLI11 takes a vector of arguments last one first.
    parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
    return true;
  } catch (const CLI::Success& request) {
    parser.exit(request);
    return false;
  } catch (const CLI::ParseError& mistake) {
    throw OptionError(mistake.what());
  }
}

std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& arguments) {
  LaunchOptions options;
  std::string configFile;
  CLI::App parser("Quavelo, a rhythm battle game", "quavelo");
  options.AddTo(parser);
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  parser.add_option("--config", configFile, "A JSON file with these options and the services' keys")->type_name("FILE");
  parser.set_version_flag("--version", fmt::format("Quavelo {}", kGameVersion));

  if (!ParseArguments(parser, arguments)) return std::nullopt;
  if (!configFile.empty()) {
    // The file's options replace all that the first parse set, and the second parse puts the given
    // arguments back on top. With size 540x960 and play 501 in the file and `--size 720x1280` on
    // the line, the result is 720x1280 and 501. Assigning to the same object keeps the parser's
    // references good. The second result needs no look, since a request for help has already
    // returned above.
    options = ReadConfigFile(configFile);
    ParseArguments(parser, arguments);
  }
  return options;
}

}  // namespace qv
