/*
 * Owns the platform and the engine for one run and feeds them time. The constructor sets up the
 * platform before the engine, `Start` loads the first scene, and each `Step` then passes input,
 * sound and engine through one frame. `realSeconds_` counts all time, with or without frames,
 * while `suspendedSeconds_` saves up what the engine has yet to be told of.
 */
#include "game/app/Application.h"

#include <stdexcept>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/DebugGui.h"
#include "engine/scene/Scenes.h"
#include "game/app/LoadingScene.h"
#include "game/app/Registry.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/SceneName.h"
#include "monitor/hud/PerformanceHUD.h"
#include "platform/clock/WallClock.h"
#include "platform/events/CloudService.h"

namespace qv {

Application::Application(ApplicationOptions options)
    : firstScene_(options.scene.empty() ? SceneName::kLoading : options.scene), playChart_(options.playChart) {
  if (!Content::Exists("")) throw std::runtime_error("the content folder is missing: " + Content::Root());
  if (options.seed) Random::Shared() = Random(*options.seed);
  if (options.virtualUtc) {
    // The clock reads `realSeconds_` through `this`, so it must not outlive this object. It has to
    // be in the options before they are moved into the platform.
    options.platform.clock = std::make_shared<VirtualClock>(*options.virtualUtc, [this] { return realSeconds_; });
  }
  platform_ = std::make_unique<Platform>(std::move(options.platform));

  Screen::SetWindowSize(options.windowSize);
  Input::Reset();
  Audio::Reset();
  engine_ = std::make_unique<Engine>();
  RegisterScenesAndTemplates();
}

Application::~Application() {
  // The engine goes first, while the save is still loaded and the platform still stands for
  // whatever its scenes do on their way out.
  engine_.reset();
  GameSaveManager::Unload();
}

void Application::Start() {
  if (!Scenes::Has(firstScene_)) throw std::runtime_error("there is no scene called " + firstScene_);
  LoadingScene::chartToPlay = playChart_;
  Scenes::Load(firstScene_);
  PerformanceHUD::RegisterGlobalListener();
}

void Application::Step(double seconds) try {
  if (isPaused_) return Suspend(seconds);
  realSeconds_ += seconds;
  Input::BeginFrame();
  Audio::BeginFrame(seconds);
  // After 2 seconds suspended, a step of 0.016 gives the engine 2.016 but the sound only 0.016;
  // `realSeconds_` has had the 2 already.
  engine_->Step(seconds + std::exchange(suspendedSeconds_, 0));
  DebugGui::Update();
} catch (const std::exception& error) {
  platform_->Cloud().OnUncaughtException(error.what());
  throw;
}

void Application::Suspend(double seconds) {
  realSeconds_ += seconds;
  suspendedSeconds_ += seconds;
}

void Application::SetFocus(bool hasFocus) {
  // Only the change from focused to unfocused cancels: a release that goes to another window would
  // never arrive here, and its key or pointer would stay down.
  if (std::exchange(hasFocus_, hasFocus) && !hasFocus) Input::CancelAll();
  engine_->SetFocus(hasFocus);
}

void Application::SetPaused(bool isPaused) {
  isPaused_ = isPaused;
  engine_->SetPaused(isPaused);
}

}  // namespace qv
