#pragma once

#include <functional>

namespace qv {

/// The running engine: one at a time, on the main thread. It starts with an empty scene, and its end destroys every
/// node and leaves nothing behind for the next.
class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  ~Engine();

  /// One frame, `realDelta` seconds after the last. Leaving out `draw` changes nothing else.
  void Step(double realDelta, const std::function<void()>& draw = {});

  void SetFocus(bool hasFocus);
  /// The window was minimised or restored. The host runs no frames in between.
  void SetPaused(bool isPaused);

  /// Asks the host to end the game after this frame.
  static void RequestQuit();
  static bool IsQuitRequested();
  /// True from the quit hook on, and while there is no engine.
  static bool IsQuitting();

 private:
  void RunFixedUpdates();

  double fixedTime_ = 0;
  bool hasFocus_ = true;
  bool isPaused_ = false;
};

}  // namespace qv
