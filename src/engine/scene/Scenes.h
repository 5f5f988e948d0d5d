#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace qv {

class Scene final : public Object {
 public:
  explicit Scene(std::string name);

  const std::string& Name() const { return name_; }
  /// The parent of the scene's top nodes.
  Node* Root() const { return root_; }
  /// Whether another scene has become the active one in its place.
  bool IsBeingReplaced() const;

 private:
  friend class Scenes;
  void Build(const Template& build);

  std::string name_;
  Ref<Node> root_;
};

enum class LoadMode {
  /// The loaded scenes are destroyed before the new one wakes.
  Replace,
  /// The new scene wakes beside the old one, which its loader then unloads.
  Additive,
};

/// A scene on its way. It wakes in a later frame, just before the routines run.
struct SceneLoad {
  /// The progress of a scene that is ready and held.
  static constexpr float kReady = 0.9f;

  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

class Scenes {
 public:
  /// The template receives the scene's root.
  static void Register(std::string name, Template build);
  static bool Has(std::string_view name);

  /// Loading a scene that is not registered logs an error and is done at once.
  static std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Replace);
  /// Takes effect at the end of the frame. The active scene is never unloaded, only replaced.
  static void Unload(Scene* scene);

  /// The scene loaded last; before the first, an empty one without a name.
  static Scene* Active();
  /// Holds what outlasts scene loads.
  static Scene* Kept();
  /// The kept scene first, then the others from old to new.
  static std::vector<Scene*> Loaded();
  /// Moves the node to the top of the kept scene, unless it is in that scene already.
  static void KeepAcrossLoads(Node* node);

  /// After a scene has woken.
  static Event<Scene&>& OnLoaded();

  /// The first such component on an active node, not counting a scene that is being replaced.
  template <class T>
  static T* Find() {
    for (const Scene* scene : Loaded()) {
      if (T* found = scene->IsBeingReplaced() ? nullptr : scene->Root()->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

 private:
  friend class Engine;
  static void Open();
  static void AdvanceLoads();
  static void Activate(const std::string& name, LoadMode mode);
  static void DestroyQueued();
  static void Close();
};

}  // namespace qv
