#pragma once

namespace qv {

/// What is known of the display that the window is on. With no window, both are 0.
struct Display {
  static inline float dpi = 0;
  /// The rate at which frames are paced.
  static inline int targetFrameRate = 0;
};

}  // namespace qv
