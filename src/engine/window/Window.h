#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"

#include "engine/window/Display.h"
#include "engine/window/ServerTime.h"

struct SDL_Window;
union SDL_Event;

namespace qv {

/// The game's window and its GL context. It keeps `Screen` up to date and feeds `Input`, each event stamped with the
/// moment it happened.
class Window {
 public:
  /// Throws `std::runtime_error`, worded for the player, when there is no usable display or GL.
  Window(const std::string& title, glm::ivec2 size, bool isFullscreen);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Events are stamped on a clock that reads 0 at this steady time: the engine's real clock, when it is the moment
  /// from which the host counts its frames.
  void SetClockOrigin(double steadySeconds) { clockOrigin_ = steadySeconds; }
  /// Takes up what has come in, and gives the steady time at which the frame that follows starts.
  double BeginFrame();
  /// Sleeps until something happens to the window.
  void WaitForEvents();
  /// Shows the frame, then waits for the next one's moment, taking up events as they come; a press ends the wait.
  void Present();

  bool IsCloseRequested() const { return isCloseRequested_; }
  bool HasFocus() const { return hasFocus_; }
  bool IsMinimised() const { return isMinimised_; }

 private:
  [[noreturn]] void Fail(const std::string& what);
  void Close();
  void PollEvents();
  void WaitForNextFrame();
  void Handle(const SDL_Event& event, double readAt);
  void HandleWindowChange(int change);
  void ReadDisplay();
  void ApplyWishes();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  DisplayWishes wishes_;
  double frameInterval_ = 0;
  double nextFrameAt_ = 0;
  double frameStartedAt_ = 0;
  double clockOrigin_ = 0;
  ServerTime serverTime_;
  /// The server's stamp of the event that SDL is about to report.
  std::optional<std::uint32_t> pendingStamp_;
  bool isCloseRequested_ = false;
  bool hasFocus_ = true;
  bool isMinimised_ = false;
};

}  // namespace qv
