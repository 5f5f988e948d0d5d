#pragma once

namespace qv {

/// What the game asks of the display. The window takes it up with its next frame.
struct DisplayWishes {
  bool keepsAwake = false;
  /// Above 0, frames are paced at this rate instead of the display's.
  int fixedFrameRate = 0;

  bool operator==(const DisplayWishes&) const = default;
};

/// What is known of the display that the window is on. With no window, both are 0.
struct Display {
  static inline float dpi = 0;
  /// The rate at which frames are paced.
  static inline int targetFrameRate = 0;
  /// Seconds from a frame's start until its picture is shown, smoothed over recent frames; 0 with no window.
  static inline double presentationDelay = 0;
  static inline DisplayWishes wishes;
};

}  // namespace qv
