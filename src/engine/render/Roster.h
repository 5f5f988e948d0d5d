#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qv {

/// Whether a component is enabled, not about to be destroyed, and not in a scene that is being replaced.
bool IsOnStage(const Component& component);

/// A base for components that are all visited in every frame, which saves searching the scenes for them.
template <class T>
class Roster : public Component {
 public:
  Roster() { members_.push_back(this); }
  Roster(const Roster& other) : Component(other) { members_.push_back(this); }
  ~Roster() override { std::erase(members_, this); }

  /// From the oldest to the newest.
  static std::vector<T*> OnStage() {
    std::vector<T*> found;
    for (Roster* member : members_) {
      if (IsOnStage(*member)) found.push_back(static_cast<T*>(member));
    }
    return found;
  }

 private:
  static inline std::vector<Roster*> members_;
};

}  // namespace qv
