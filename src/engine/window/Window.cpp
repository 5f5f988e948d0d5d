#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Screen.h"
#include "engine/core/SteadyClock.h"
#include "engine/input/Input.h"
#include "engine/window/Display.h"
#include "engine/window/SdlInput.h"
#include "engine/window/WindowSize.h"

namespace qv {
namespace {

constexpr int kDefaultRefreshRate = 60;
/// A sleep may overrun by a millisecond or so; the last stretch before a frame is waited out in short steps.
constexpr double kFinalWait = 0.002;
constexpr auto kFinalStep = std::chrono::microseconds(250);
constexpr double kMillisecondsPerSecond = 1000;
/// How much of each new measure of the delay to the picture is taken up: enough to follow a change within a second.
constexpr double kDelaySmoothing = 0.1;
/// A stalled frame says little of the next ones: it counts for no more than this.
constexpr double kLongestDelay = 0.05;

/// A press is shown as soon as the frame before it is: the frame that takes it up starts at once, and the pace goes
/// on from there. A key held down and repeating is no new press.
bool IsPress(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return event.key.repeat == 0;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
      return true;
    default:
      return false;
  }
}

/// SDL falls back on these when it finds no display; a player would be left with a game that cannot be seen.
bool IsUnaskedForHeadless() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// When the X server goes away, its library calls `exit`, which would destroy the statics under the threads that still
/// run. The player's data is already on disk, so the process can simply end.
void EndAtOnceIfDisplayIsLost() {
  using Handler = int (*)(void*);
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
  void* library = SDL_LoadObject("libX11.so.6");
  void* setHandler = library ? SDL_LoadFunction(library, "XSetIOErrorHandler") : nullptr;
  if (!setHandler) return;
  reinterpret_cast<Handler (*)(Handler)>(setHandler)([](void*) -> int {
    std::fputs("The connection to the display was lost.\n", stderr);
    std::_Exit(EXIT_FAILURE);
  });
}

/// Mesa's software renderer reads this when the display opens; a player's own choice stands.
void LimitRenderWorkers(glm::ivec2 pixels) {
  const int workers = RenderWorkersFor(pixels, std::thread::hardware_concurrency());
  setenv("LP_NUM_THREADS", std::to_string(workers).c_str(), /*overwrite=*/0);
}

std::optional<glm::ivec2> DesktopSize() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return std::nullopt;
  return glm::ivec2{mode.w, mode.h};
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size, bool isFullscreen) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without its folder Wayland cannot work, and only prints complaints when it is tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(std::string("no display is available: ") + SDL_GetError());
  if (IsUnaskedForHeadless()) Fail("no display is available");
  EndAtOnceIfDisplayIsLost();

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (isFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  LimitRenderWorkers(isFullscreen ? DesktopSize().value_or(size) : size);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail(std::string("cannot open an OpenGL ES 3 window: ") + SDL_GetError());

  // The frame is paced by its own deadline; a vertical sync on top would hold the picture back by up to a frame.
  SDL_GL_SetSwapInterval(0);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_SetWindowMinimumSize(window_, kMinWindowSide, kMinWindowSide);
  ApplyWishes();
}

Window::~Window() { Close(); }

void Window::Fail(const std::string& what) {
  Close();
  throw std::runtime_error(what);
}

void Window::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::PollEvents() {
  // An input method must not hold back the lane keys, so text input is on only for a field.
  if (Input::HasTextFocus() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    Input::HasTextFocus() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, SteadySeconds());
}

double Window::BeginFrame() {
  PollEvents();
  return frameStartedAt_ = SteadySeconds();
}

void Window::WaitForEvents() { SDL_WaitEvent(nullptr); }

void Window::WaitForNextFrame() {
  const double now = SteadySeconds();
  // Deadlines follow from one another, so the pace does not drift; after a stall the count starts afresh.
  nextFrameAt_ += frameInterval_;
  if (nextFrameAt_ < now - frameInterval_) nextFrameAt_ = now;
  for (double left = nextFrameAt_ - now; left > 0; left = nextFrameAt_ - SteadySeconds()) {
    const int sleep = static_cast<int>((left - kFinalWait) * kMillisecondsPerSecond);
    if (SDL_Event event; sleep > 0 ? SDL_WaitEventTimeout(&event, sleep) != 0 : SDL_PollEvent(&event) != 0) {
      Handle(event, SteadySeconds());
      if (IsPress(event)) {
        nextFrameAt_ = SteadySeconds();
        return;
      }
    } else if (sleep <= 0) {
      std::this_thread::sleep_for(std::min(
          kFinalStep, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(left))));
    }
  }
}

void Window::ApplyWishes() {
  wishes_ = Display::wishes;
  wishes_.keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  ReadDisplay();
}

void Window::Present() {
  if (wishes_ != Display::wishes) ApplyWishes();
  SDL_GL_SwapWindow(window_);
  const double delay = std::min(SteadySeconds() - frameStartedAt_, kLongestDelay);
  Display::presentationDelay += (delay - Display::presentationDelay) * kDelaySmoothing;
  WaitForNextFrame();
}

void Window::Handle(const SDL_Event& event, double readAt) {
  if (event.type == SDL_SYSWMEVENT) {
    pendingStamp_ = ServerTime::StampOf(event);
    if (pendingStamp_) serverTime_.Learn(*pendingStamp_, readAt);
  } else if (event.type == SDL_QUIT) {
    isCloseRequested_ = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    HandleWindowChange(event.window.event);
  } else {
    const double happenedAt = pendingStamp_ ? serverTime_.SteadyTimeOf(*pendingStamp_, readAt) : readAt;
    PushSdlInput(event, window_, happenedAt - clockOrigin_);
    pendingStamp_.reset();
  }
}

void Window::HandleWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      ReadDisplay();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      hasFocus_ = change == SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    default:
      isMinimised_ = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  }
}

void Window::ReadDisplay() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  Screen::SetWindowSize({width, height});

  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_GetCurrentDisplayMode(display, &mode);
  SDL_GetDisplayDPI(display, &Display::dpi, nullptr, nullptr);
  const bool isFixed = wishes_.fixedFrameRate > 0;
  Display::targetFrameRate = isFixed ? wishes_.fixedFrameRate : std::max(mode.refresh_rate, kDefaultRefreshRate);
  frameInterval_ = 1.0 / Display::targetFrameRate;
}

}  // namespace qv
