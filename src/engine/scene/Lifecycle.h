#pragma once

#include <functional>

namespace qv {

class Component;
class Node;

/// Calls the components' hooks. Only the engine uses it.
class Lifecycle {
 public:
  /// Wakes, enables or disables the components of a subtree whose active flag or parent has changed.
  static void SyncActive(Node& root);
  static void Wake(Component& component);
  static void SyncEnabled(Component& component);

  static void RunStarts();
  /// Calls a frame hook on every started and enabled component, in the order in which they were enabled.
  static void Run(void (Component::*hook)());
  /// Calls every woken component on an active node.
  static void Broadcast(const std::function<void(Component&)>& call);

  static void QueueDestruction(Node& node);
  static void DestroyQueued();

 private:
  struct Changes;
  static void Spread(Node& node, bool isActive, Changes& changes);
  static void Apply(const Changes& changes);
};

}  // namespace qv
