#pragma once

#include <string>

#include "engine/input/Key.h"

namespace qv::feel {

/// Presses keys on an X display as a keyboard would, through its test extension.
class Keyboard {
 public:
  /// Throws when the display cannot be opened or has no test extension.
  explicit Keyboard(const std::string& display);
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;

  /// Sends it at once, and returns the moment on CLOCK_MONOTONIC.
  double Send(Key key, bool isDown);

 private:
  void* display_;
};

}  // namespace qv::feel
