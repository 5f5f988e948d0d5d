#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Screen.h"
#include "platform/Platform.h"

namespace qv {

class Engine;

struct ApplicationOptions {
  PlatformOptions platform;
  /// A tool scene to open; empty for the game's own start-up.
  std::string scene;
  /// A chart that start-up goes straight into, solo, in place of the menu; 0 for none.
  int playChart = 0;
  glm::ivec2 windowSize = Screen::kDefaultWindowSize;
  /// Empty for a new one in every run.
  std::optional<std::uint64_t> seed;
  /// When set, the device's clock starts here and moves only with the frames.
  std::optional<DateTime> virtualUtc;
};

/// The whole game, short of a window, a sound card and a renderer. The player's program, the driver, the benchmark and
/// the tests all run this one object, one at a time.
class Application {
 public:
  /// Throws `std::runtime_error`, worded for the player, when the content is missing or the data folder cannot be used.
  explicit Application(ApplicationOptions options);
  ~Application();

  /// Loads the first scene, which wakes in the next frame. Until then the platform can be prepared. Throws when there
  /// is no such scene.
  void Start();
  /// One frame, `seconds` of real time after the last. While paused, only the time passes.
  void Step(double seconds);
  /// Real time passes with no frames and no sound.
  void Suspend(double seconds);

  void SetFocus(bool hasFocus);
  void SetPaused(bool isPaused);
  bool IsPaused() const { return isPaused_; }

 private:
  std::string firstScene_;
  int playChart_;
  double realSeconds_ = 0;
  double suspendedSeconds_ = 0;
  bool hasFocus_ = true;
  bool isPaused_ = false;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace qv
