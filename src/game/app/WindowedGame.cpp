#include "game/app/WindowedGame.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/SteadyClock.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"
#include "platform/desktop/SdlDesktop.h"

namespace qv {

void RunInWindow(ApplicationOptions options, bool isFullscreen) {
  Window window("Quavelo", options.windowSize, isFullscreen);
  options.windowSize = Screen::WindowSize();
  options.platform.desktop = MakeSdlDesktop();
  Application game(std::move(options));
  game.Start();
  AudioDevice audio;
  Renderer renderer;
  Sprite::SetStreaming(true);

  double lastFrameAt = SteadySeconds();
  while (!window.IsCloseRequested() && !Engine::IsQuitRequested()) {
    window.PollEvents();
    const double now = SteadySeconds();
    // A frame comes before the pause changes, so that the time spent minimised still counts as paused.
    game.Step(now - std::exchange(lastFrameAt, now));
    game.SetFocus(window.HasFocus());
    game.SetPaused(window.IsMinimised());
    audio.SetPaused(game.IsPaused());
    audio.CloseIfLost();

    if (game.IsPaused()) {
      window.WaitForEvents();
    } else {
      renderer.BuildFrame();
      renderer.DrawToWindow();
      window.Present();
    }
  }
}

}  // namespace qv
