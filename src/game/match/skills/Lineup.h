#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace qv {

class Node;

/// A team's places, of which one at a time has the front spot.
class Lineup {
 public:
  /// The first place has it to begin with.
  explicit Lineup(const std::vector<Ref<Node>>& places);

  /// Has that place glide to the front spot, and the one that was there to the spot that it leaves.
  void BringForward(int slot);

 private:
  /// Where a place is, or is on its way to.
  struct Spot {
    Vec3 position;
    Vec3 scale;
  };

  std::vector<Ref<Node>> places_;
  std::vector<Spot> spots_;
  int front_ = 0;
};

}  // namespace qv
