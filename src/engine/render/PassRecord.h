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
  /// How many of the first passes draw as the first recorded ones did.
  std::size_t CountAlike(const Geometry& geometry, std::span<const Pass> passes) const;
  /// Keeps the record of the first `keptCount` passes, which must be alike, and records the others anew.
  void Record(const Geometry& geometry, std::span<const Pass> passes, std::size_t keptCount = 0);
  void Clear();
  std::size_t Size() const { return passes_.size(); }

 private:
  struct Picture {
    const Texture* texture;
    std::weak_ptr<const void> lifetime;
    int revision;
  };
  /// Where each pass's vertices and pictures end.
  struct Ends {
    std::size_t vertices;
    std::size_t pictures;
  };

  std::vector<Pass> passes_;
  std::vector<Ends> ends_;
  /// The vertices that the passes' calls name, in the order that they name them.
  std::vector<Vertex> vertices_;
  std::vector<Picture> pictures_;
};

}  // namespace qv
