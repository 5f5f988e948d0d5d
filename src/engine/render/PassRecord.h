#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Frame.h"

namespace qv {

class Texture;

/// A copy of passes as they were drawn, to tell whether later ones would draw the same: the same calls and vertices, on
/// textures that were not edited since.
class PassRecord {
 public:
  bool Matches(const Geometry& geometry, std::span<const Pass> passes) const;
  void Record(const Geometry& geometry, std::span<const Pass> passes);
  void Clear();

 private:
  struct Picture {
    const Texture* texture;
    std::weak_ptr<const void> lifetime;
    int revision;
  };

  std::vector<Pass> passes_;
  /// The vertices that the passes' calls name, in the order that they name them.
  std::vector<Vertex> vertices_;
  std::vector<Picture> pictures_;
};

}  // namespace qv
