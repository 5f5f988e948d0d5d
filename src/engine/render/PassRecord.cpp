/*
 * Keeps flattened copies of drawn passes and finds how many leading passes of a later frame would
 * draw the same. The vertices and pictures of all passes lie end to end in two shared vectors, and
 * `ends_` holds the running totals, so a pass starts where the one before it ended. The count from
 * CountAlike can go to Record, which keeps that prefix and records the rest.
 */
#include "engine/render/PassRecord.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace qv {
namespace {

// `firstIndex` may differ, as CountAlike compares the vertices that the indices name, wherever
// they lie.
bool IsAlike(const Pass& now, const Pass& before) {
  return IsSameSetting(now, before) &&
         std::ranges::equal(now.batches, before.batches, [](const Batch& a, const Batch& b) {
           return a.state == b.state && a.indexCount == b.indexCount;
         });
}

}  // namespace

std::size_t PassRecord::CountAlike(const Geometry& geometry, std::span<const Pass> passes) const {
  const std::size_t most = std::min(passes.size(), passes_.size());
  for (std::size_t i = 0; i < most; ++i) {
    const std::size_t firstPicture = i > 0 ? ends_[i - 1].pictures : 0;
    // The lifetime is tested first, since the texture may be read only while it lives.
    const bool isEdited = std::any_of(
        pictures_.begin() + firstPicture, pictures_.begin() + ends_[i].pictures, [](const Picture& picture) {
          // A texture freed since may have left its address to another.
          return picture.lifetime.expired() || picture.texture->Revision() != picture.revision;
        });
    if (isEdited || !IsAlike(passes[i], passes_[i])) return i;
    // IsAlike found equal index counts, which keeps this iterator within the pass's recorded
    // vertices.
    auto recorded = vertices_.begin() + (i > 0 ? ends_[i - 1].vertices : 0);
    for (const Batch& batch : passes[i].batches) {
      for (std::uint32_t k = batch.firstIndex; k < batch.firstIndex + batch.indexCount; ++k) {
        if (geometry.vertices[geometry.indices[k]] != *recorded++) return i;
      }
    }
  }
  return most;
}

void PassRecord::Record(const Geometry& geometry, std::span<const Pass> passes, std::size_t keptCount) {
  keptCount = std::min({keptCount, passes.size(), passes_.size()});
  passes_.resize(keptCount);
  ends_.resize(keptCount);
  // `ends_` is already cut, so its back is the last kept pass: with ends at 6, 10 and 18 and two
  // passes kept, 10 vertices stay.
  vertices_.resize(keptCount > 0 ? ends_.back().vertices : 0);
  pictures_.resize(keptCount > 0 ? ends_.back().pictures : 0);
  for (const Pass& pass : passes.subspan(keptCount)) {
    passes_.push_back(pass);
    for (const Batch& batch : pass.batches) {
      for (std::uint32_t k = batch.firstIndex; k < batch.firstIndex + batch.indexCount; ++k) {
        vertices_.push_back(geometry.vertices[geometry.indices[k]]);
      }
      for (const Texture* texture : {batch.state.texture, batch.state.clip.maskTexture}) {
        if (texture) pictures_.push_back({texture, texture->Lifetime(), texture->Revision()});
      }
    }
    ends_.push_back({vertices_.size(), pictures_.size()});
  }
}

void PassRecord::Clear() {
  passes_.clear();
  ends_.clear();
  vertices_.clear();
  pictures_.clear();
}

}  // namespace qv
