/*
 * Runs the game in a window with the parsed options, and turns an exception into a line on stderr
 * and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "engine/core/Heap.h"
#include "game/app/CommandLine.h"
#include "game/app/WindowedGame.h"

int main(int argc, char** argv) try {
  qv::TuneHeap();
  // Without options no window opens, yet the program still reports success.
  if (const auto options = qv::ParseCommandLine({argv + 1, argv + argc})) {
    qv::RunInWindow(options->ToApplicationOptions(), options->fullscreen);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "quavelo: {}\n", error.what());
  return EXIT_FAILURE;
}
