#pragma once

#include <vector>

#include "engine/core/Work.h"
#include "engine/scene/Component.h"

namespace qv {

/// Whether a component is enabled, not about to be destroyed, and not in a scene that is being replaced.
bool IsOnStage(const Component& component);

/// A base for components that are all visited in every frame, which saves searching the scenes for them.
template <class T>
class Roster : public Component {
 public:
  Roster() { Join(); }
  Roster(const Roster& other) : Component(other) { Join(); }
  /// Leaves its place empty, so that a scene of many members can go at once without a search for each.
  ~Roster() override {
    members_[place_] = nullptr;
    ++gaps_;
    Work::Count(1);
  }

  /// From the oldest to the newest.
  static std::vector<T*> OnStage() {
    CloseGaps();
    std::vector<T*> found;
    for (Roster* member : members_) {
      if (IsOnStage(*member)) found.push_back(static_cast<T*>(member));
    }
    return found;
  }

 private:
  void Join() {
    place_ = members_.size();
    members_.push_back(this);
  }

  static void CloseGaps() {
    // Once a frame at most, and no more than the pass over them all that follows.
    if (gaps_ == 0) return;
    std::erase(members_, nullptr);
    for (std::size_t place = 0; place < members_.size(); ++place) members_[place]->place_ = place;
    gaps_ = 0;
  }

  static inline std::vector<Roster*> members_;
  static inline std::size_t gaps_ = 0;
  std::size_t place_ = 0;
};

}  // namespace qv
