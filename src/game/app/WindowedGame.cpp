#include "game/app/WindowedGame.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/AtlasPage.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/SteadyClock.h"
#include "engine/core/ThreadPriority.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"
#include "platform/Platform.h"
#include "platform/desktop/SdlDesktop.h"
#include "platform/files/FolderLock.h"

namespace qv {
namespace {

constexpr const char* kLoadingScreenAtlases[] = {"backdrops", "brand", "controls", "effects", "icons"};
/// What most screens draw from. They are decoded behind the loading screen.
constexpr const char* kCommonAtlases[] = {"avatars", "frames", "items", "league", "prizes"};

}  // namespace

void RunInWindow(ApplicationOptions options, bool isFullscreen) {
  // A data folder that cannot be made or is in use is said before the window, whose want of a display would hide it.
  // The game takes the folder for good a moment later.
  {
    FolderLock tried(options.platform.dataDir.empty() ? DefaultDataFolder() : options.platform.dataDir);
  }
  // Before the window, whose renderer starts its workers from this thread.
  RaiseFramePriority();
  Window window("Quavelo", options.windowSize, isFullscreen);
  options.windowSize = Screen::WindowSize();
  options.platform.desktop = MakeSdlDesktop();
  Application game(std::move(options));
  Sprite::SetStreaming(true);
  std::ranges::for_each(kLoadingScreenAtlases, PrefetchAtlas);
  game.Start();
  const std::unique_ptr<AudioDevice> audio = AudioDevice::Open();
  Renderer renderer;

  bool isShown = false;
  double lastFrameAt = SteadySeconds();
  // The engine's real clock adds up the frame times from here, so it reads steady time less this.
  window.SetClockOrigin(lastFrameAt);
  while (!window.IsCloseRequested() && !Engine::IsQuitRequested()) {
    const double now = window.BeginFrame();
    // A frame comes before the pause changes, so that the time spent minimised still counts as paused.
    game.Step(now - std::exchange(lastFrameAt, now));
    game.SetFocus(window.HasFocus());
    game.SetPaused(window.IsMinimised());
    audio->SetPaused(game.IsPaused());
    audio->CloseIfLost();

    if (game.IsPaused()) {
      window.WaitForEvents();
    } else {
      renderer.BuildFrame();
      // The first picture is shown only once it is whole.
      if (!isShown && Sprite::IsWaitingForPages()) continue;
      renderer.DrawToWindow();
      window.Present();
      if (!std::exchange(isShown, true)) std::ranges::for_each(kCommonAtlases, PrefetchAtlas);
    }
  }
}

}  // namespace qv
