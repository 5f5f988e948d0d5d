/*
 * Reads the command line and then does one of three things: takes up a script handed over by a
 * resume number, draws the gallery, or plays a script from a file or the standard input. An
 * exception from any of them ends up in main, which prints it and returns a failure code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "drive/Command.h"
#include "drive/Gallery.h"
#include "drive/ScriptRunner.h"

namespace qv::drive {
namespace {

int Main(const std::vector<std::string>& arguments) {
  DriveOptions options;
  std::string scriptPath;
  std::string galleryFolder;
  std::vector<std::string> onlyScreens;
  int resumeFrom = -1;

  CLI::App parser("Plays Quavelo from a script, without a window and on a virtual clock", "quavelo-drive");
  options.AddTo(parser);
  auto* script = parser.add_option("SCRIPT", scriptPath, "A file of commands, or - for the standard input");
  auto* gallery = parser.add_option("--gallery", galleryFolder, "Draw every screen into this folder")->excludes(script);
  parser.add_option("--only", onlyScreens, "Draw just these screens")->needs(gallery)->delimiter(',');
  // The empty group keeps this option out of the help text.
  parser.add_option(kResumeOption, resumeFrom)->group("");
  parser.footer(DescribeCommands() + "  include FILE\n  restart\n  kill");
  if (!ParseArguments(parser, arguments)) return EXIT_SUCCESS;

  // Zero is a valid place to resume from, so -1 stands for "not given". This returns before the
  // options of this command line are applied.
  if (resumeFrom >= 0) return RunScript(ReceiveScript(resumeFrom));
  options.game.ToApplicationOptions();
  ParseTime(options.clock);
  if (!galleryFolder.empty()) return DrawGallery(galleryFolder, onlyScreens, options);
  if (scriptPath.empty()) Fail("name a script, or - for the standard input");
  return RunScript(Script::Open(scriptPath, options));
}

}  // namespace
}  // namespace qv::drive

int main(int argc, char** argv) try {
  return qv::drive::Main({argv + 1, argv + argc});
} catch (const std::exception& error) {
  fmt::print(stderr, "quavelo-drive: {}\n", error.what());
  return EXIT_FAILURE;
}
