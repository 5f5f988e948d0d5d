/*
 * Keeps the list of loaded scenes and moves scenes into and out of it. `Load` only queues a
 * request, which `AdvanceLoads` carries out in a later frame once activation is allowed. A scene
 * leaves by having its root destroyed, and its entry is dropped in `DestroyQueued` after the root
 * is freed. `Open` has to come first, since the kept and active scenes are simply the two ends of
 * the list.
 */
#include "engine/scene/Scenes.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"

namespace qv {
namespace {

struct PendingLoad {
  std::string name;
  LoadMode mode;
  int64_t frame;
  std::shared_ptr<SceneLoad> load;
};

struct State {
  std::map<std::string, Template, std::less<>> templates;
  /// The kept scene is the first and the active one the last.
  std::vector<std::unique_ptr<Scene>> loaded;
  std::vector<PendingLoad> pending;
  Event<Scene&> onLoaded;
} state;

}  // namespace

// `root_` is built from `name_`, so the members must stay declared in that order. The root has no
// parent; its `scene_` is what lets `Lifecycle` treat it as placed.
Scene::Scene(std::string name) : name_(std::move(name)), root_(new Node(name_)) { root_->scene_ = this; }

bool Scene::IsBeingReplaced() const { return this != Scenes::Active() && this != Scenes::Kept(); }

void Scene::Build(const Template& build) {
  // The root is not yet active here, so nodes added by the template stay asleep until the whole
  // scene wakes below.
  if (build) build(*root_);
  Lifecycle::SyncActive(*root_);
}

void Scenes::Register(std::string name, Template build) { state.templates[std::move(name)] = std::move(build); }

bool Scenes::Has(std::string_view name) { return state.templates.contains(name); }

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode) {
  auto load = std::make_shared<SceneLoad>();
  if (Has(name)) {
    state.pending.push_back({std::move(name), mode, Time::FrameCount(), load});
  } else {
    Log::Error("There is no scene \"{}\"", name);
    load->isDone = true;
  }
  return load;
}

void Scenes::Unload(Scene* scene) {
  if (scene && scene->IsBeingReplaced()) scene->Root()->Destroy();
}

Scene* Scenes::Active() { return state.loaded.empty() ? nullptr : state.loaded.back().get(); }
Scene* Scenes::Kept() { return state.loaded.empty() ? nullptr : state.loaded.front().get(); }

std::vector<Scene*> Scenes::Loaded() {
  std::vector<Scene*> scenes;
  for (const auto& scene : state.loaded) {
    // A scene whose root is doomed stays in the list until the root is freed, but is no longer
    // reported.
    if (scene->Root() && !scene->Root()->IsDestroyed()) scenes.push_back(scene.get());
  }
  return scenes;
}

void Scenes::KeepAcrossLoads(Node* node) {
  if (node->GetScene() != Kept()) node->SetParent(Kept()->Root());
}

Event<Scene&>& Scenes::OnLoaded() { return state.onLoaded; }

void Scenes::Open() {
  for (const char* name : {"Kept", ""}) state.loaded.emplace_back(std::make_unique<Scene>(name))->Build({});
}

void Scenes::AdvanceLoads() {
  // The list is taken out first, so a hook that calls `Load` during an activation adds to the next
  // pass without disturbing this loop.
  for (PendingLoad& pending : std::exchange(state.pending, {})) {
    SceneLoad& load = *pending.load;
    // A load requested in frame 7 becomes ready in frame 8 at the earliest. It then stays at
    // `kReady` until it is allowed to activate.
    if (Time::FrameCount() > pending.frame) load.progress = SceneLoad::kReady;
    if (load.progress > 0 && load.allowActivation) {
      Activate(pending.name, pending.mode);
      load.progress = 1;
      load.isDone = true;
    } else {
      state.pending.push_back(std::move(pending));
    }
  }
}

void Scenes::Activate(const std::string& name, LoadMode mode) {
  if (mode == LoadMode::Replace) {
    // The old scene is still the active one in its last hooks, so whatever they create ends with it.
    for (Scene* old : Loaded()) {
      if (old != Kept()) old->Root()->Destroy();
    }
    DestroyQueued();
  }
  // The scene joins the list before it is built, which makes it the active one, so nodes its
  // template creates without a parent land in it. The reference survives growth of the list
  // because the list holds pointers.
  Scene& scene = *state.loaded.emplace_back(std::make_unique<Scene>(name));
  scene.Build(state.templates.at(name));
  state.onLoaded.Invoke(scene);
}

void Scenes::DestroyQueued() {
  Lifecycle::DestroyQueued();
  std::erase_if(state.loaded, [](const auto& scene) { return !scene->Root(); });
}

void Scenes::Close() {
  // All scenes are doomed, the kept one last, before any last hook runs. The state is cleared only
  // afterwards, as those hooks may still use it.
  for (auto scene = state.loaded.rbegin(); scene != state.loaded.rend(); ++scene) (*scene)->Root()->Destroy();
  DestroyQueued();
  state = {};
}

}  // namespace qv
