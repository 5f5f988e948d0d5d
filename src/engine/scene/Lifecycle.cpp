/*
 * Carries components through waking, enabling, starting and destruction. A change to the tree is
 * first spread over the whole subtree as flags, and only then are hooks called from the list of
 * components collected on the way. Components with frame hooks join a shared list as they go live;
 * `RunStarts` prunes it and starts newcomers, and `Run` skips whatever has not been started.
 * Doomed nodes wait in a second list until `DestroyQueued` gives them their last hooks and frees
 * them.
 */
#include "engine/scene/Lifecycle.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace qv {
namespace {

/// The enabled components that have frame hooks, and those disabled since the last pass.
std::vector<Ref<Component>> listed;
std::vector<Node*> doomed;

}  // namespace

// Hooks can change anything but free nothing, so plain pointers hold until the end of the frame.
struct Lifecycle::Changes : std::vector<Component*> {};

void Lifecycle::SyncActive(Node& root) {
  Changes changes;
  const bool isPlaced = root.parent_ ? root.parent_->isActiveInHierarchy_ : root.scene_ != nullptr;
  Spread(root, isPlaced && root.isActive_ && !root.isHeldAsleep_, changes);
  Apply(changes);
}

void Lifecycle::Spread(Node& node, bool isActive, Changes& changes) {
  // Flags below follow from this one, so an unchanged node ends the descent.
  if (node.isActiveInHierarchy_ == isActive) return;
  node.isActiveInHierarchy_ = isActive;
  for (const auto& component : node.components_) {
    if (!isActive) component->StopAllRoutines();
    changes.push_back(component.get());
  }
  for (Node* child : node.children_) Spread(*child, isActive && child->isActive_, changes);
}

void Lifecycle::Apply(const Changes& changes) {
  // Two passes, so that every `Awake` of the subtree has run before the first `OnEnable`. The
  // state is tested again at each call, since an earlier hook may have switched a node off.
  for (Component* component : changes) Wake(*component);
  for (Component* component : changes) SyncEnabled(*component);
}

void Lifecycle::Wake(Component& component) {
  if (component.isAwake_ || !component.node_->isActiveInHierarchy_) return;
  component.isAwake_ = true;
  component.Awake();
}

void Lifecycle::SyncEnabled(Component& component) {
  const bool isLive = component.isAwake_ && component.isEnabled_ && component.node_->isActiveInHierarchy_;
  if (isLive == component.isLive_) return;
  component.isLive_ = isLive;
  if (!isLive) return component.OnDisable();
  // The mark survives a disable until the next prune, so a component switched off and on again
  // within a frame is not listed twice.
  if (component.traits_.hasFrameHooks && !std::exchange(component.isListed_, true)) listed.emplace_back(&component);
  component.OnEnable();
}

void Lifecycle::RunStarts() {
  // The assignment inside the test also clears the mark of whatever is dropped, so that it can be
  // listed again later.
  std::erase_if(listed,
                [](Component* component) { return !component || !(component->isListed_ = component->isLive_); });
  // `Start` may enable further components, which grows the list. An index survives that, and the
  // newcomers are started in this same pass.
  for (size_t i = 0; i < listed.size(); ++i) {
    Component& component = *listed[i];
    if (component.isLive_ && !std::exchange(component.isStarted_, true)) component.Start();
  }
}

void Lifecycle::Run(void (Component::*hook)()) {
  for (size_t i = 0; i < listed.size(); ++i) {
    Component* component = listed[i];
    if (component && component->isLive_ && component->isStarted_) (component->*hook)();
  }
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& call) {
  for (Scene* scene : Scenes::Loaded()) {
    for (Component* component : scene->Root()->ComponentsInChildren(false)) {
      if (component->isAwake_ && component->node_->isActiveInHierarchy_) call(*component);
    }
  }
}

void Lifecycle::QueueDestruction(Node& node) { doomed.push_back(&node); }

// Nothing is freed until every last hook has run, and those hooks may doom further nodes.
void Lifecycle::DestroyQueued() {
  for (size_t done = 0; done < doomed.size();) {
    // With two nodes queued, the first batch takes both. If their hooks doom a third, `done` is 2
    // and the next batch holds just that one.
    const std::vector<Node*> batch(doomed.begin() + static_cast<ptrdiff_t>(done), doomed.end());
    done = doomed.size();
    Changes changes;
    for (Node* node : batch) {
      // Keeps a last hook from waking the node again through `SetActive`.
      node->isHeldAsleep_ = true;
      Spread(*node, false, changes);
    }
    Apply(changes);
    for (Node* node : batch) {
      for (Component* component : node->ComponentsInChildren(true)) {
        // A component that never woke gets no `OnDestroy`, and none gets it twice.
        if (std::exchange(component->isAwake_, false)) component->OnDestroy();
      }
    }
  }
  Scheduler::Sweep();
  const std::vector<Node*> nodes = std::exchange(doomed, {});
  // A doomed node may still point to a parent that is freed before it, so all links are cut before
  // the first delete.
  for (Node* node : nodes) node->parent_ = nullptr;
  for (const Node* node : nodes) delete node;
}

}  // namespace qv
