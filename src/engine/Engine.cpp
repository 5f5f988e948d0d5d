/*
 * Runs the game one frame at a time. The constructor and destructor bracket a run: one resets the
 * time, the interface and the scenes, the other sends the quit hook and then clears what the run
 * built up. `Step` takes every frame through a fixed order of clock, updates, contacts, loads,
 * timers, tweens, drawing and destruction. The quit flags are shared by the whole program and
 * outlive an engine.
 */
#include "engine/Engine.h"

#include "engine/contacts/Contacts.h"
#include "engine/motion/Tween.h"
#include "engine/render/DebugGui.h"
#include "engine/render/Material.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Interface.h"

namespace qv {
namespace {

bool isQuitRequested = false;
bool isQuitting = true;

}  // namespace

Engine::Engine() {
  isQuitRequested = isQuitting = false;
  Time::Reset();
  ui::Start();
  Scenes::Open();
}

Engine::~Engine() {
  // Set ahead of the broadcast, so that `IsQuitting` is already true inside each `OnQuit`.
  isQuitting = true;
  Lifecycle::Broadcast([](Component& component) { component.OnQuit(); });
  Scenes::Close();
  Scheduler::Clear();
  Tweens::Clear();
  Templates::Clear();
  DebugGui::Close();
  SceneLight::Current() = {};
}

void Engine::Step(double realDelta, const std::function<void()>& draw) {
  Time::Advance(realDelta);
  ui::BeginFrame();

  Lifecycle::RunStarts();
  RunFixedUpdates();
  Lifecycle::Run(&Component::Update);
  Contacts::Step();
  Lifecycle::RunStarts();
  Lifecycle::Run(&Component::LateUpdate);

  Scenes::AdvanceLoads();
  Scheduler::Step();
  Lifecycle::RunStarts();
  Tweens::Step();

  RectTransform::hooks.flush();
  if (draw) draw();
  // Nodes queued for destruction during the frame last until it has been drawn.
  Scenes::DestroyQueued();
}

void Engine::SetFocus(bool hasFocus) {
  // `exchange` stores the new value and returns the old one, so a repeated report reaches no
  // component.
  if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
  Lifecycle::Broadcast([&](Component& component) { component.OnFocus(hasFocus); });
}

void Engine::SetPaused(bool isPaused) {
  if (std::exchange(isPaused_, isPaused) == isPaused) return;
  Lifecycle::Broadcast([&](Component& component) { component.OnPause(isPaused); });
}

void Engine::RequestQuit() { isQuitRequested = true; }
bool Engine::IsQuitRequested() { return isQuitRequested; }
bool Engine::IsQuitting() { return isQuitting; }

void Engine::RunFixedUpdates() {
  // Catches up in whole steps and carries the rest over: with a step of 0.02 s, a frame of 0.05 s
  // runs two and leaves 0.01 s. The tolerance keeps rounding from putting off a step that is due
  // right now.
  while (fixedTime_ + Time::kFixedDelta <= Time::Now() + Time::kTolerance) {
    fixedTime_ += Time::kFixedDelta;
    Lifecycle::Run(&Component::FixedUpdate);
  }
}

}  // namespace qv
