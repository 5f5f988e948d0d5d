#pragma once

#include <string>

#include "engine/core/Math.h"

#include "engine/window/Display.h"

struct SDL_Window;
union SDL_Event;

namespace qv {

/// The game's window and its GL context. It keeps `Screen` up to date and feeds `Input`.
class Window {
 public:
  /// Throws `std::runtime_error`, worded for the player, when there is no usable display or GL.
  Window(const std::string& title, glm::ivec2 size, bool isFullscreen);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void PollEvents();
  /// Sleeps until something happens to the window.
  void WaitForEvents();
  /// Shows the frame, then sleeps out what vertical sync has left of its time.
  void Present();

  bool IsCloseRequested() const { return isCloseRequested_; }
  bool HasFocus() const { return hasFocus_; }
  bool IsMinimised() const { return isMinimised_; }

 private:
  [[noreturn]] void Fail(const std::string& what);
  void Close();
  void Handle(const SDL_Event& event);
  void HandleWindowChange(int change);
  void ReadDisplay();
  void ApplyWishes();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  DisplayWishes wishes_;
  double frameInterval_ = 0;
  double nextFrameAt_ = 0;
  bool isCloseRequested_ = false;
  bool hasFocus_ = true;
  bool isMinimised_ = false;
};

}  // namespace qv
