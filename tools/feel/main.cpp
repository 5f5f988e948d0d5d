/*
 * Turns the command line into one `FeelOptions`, hands it to `Measure` and reports the outcome as
 * an exit code. Display, source, game and data folder must be given; the other options keep the
 * defaults of `FeelOptions` when left out.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>

#include "feel/Measure.h"

int main(int argc, char** argv) try {
  qv::feel::FeelOptions options;
  CLI::App parser("Measures a song in the game's real window as a player hears and sees it", "quavelo-feel");
  parser.add_option("--display", options.display, "The X display that the game opens on")->required();
  parser.add_option("--source", options.source, "The sound server's source that records the game")->required();
  parser.add_option("--game", options.game, "The game's program")->required();
  parser.add_option("--data-dir", options.dataDir, "A fresh data folder for the game")->required();
  parser.add_option("--song", options.chart, "The chart: a song's id, or 20000 more for its hard chart");
  parser.add_option("--seconds", options.seconds, "Play only this much of the song");
  parser.add_option("--hit-line-ms", options.hitLineMs, "Move the hit line so that notes meet it later by this much");
  parser.add_option("--debug", options.debugDir, "Leave pictures of the lanes and tables of the fits here")
      ->type_name("DIR");
  // Returns from `main` by itself on a parse error or `--help`, with CLI11's own exit code, so
  // `Measure` runs only once the required options are there.
  CLI11_PARSE(parser, argc, argv);
  qv::feel::Measure(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "quavelo-feel: {}\n", error.what());
  return EXIT_FAILURE;
}
