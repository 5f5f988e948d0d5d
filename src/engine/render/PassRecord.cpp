#include "engine/render/PassRecord.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace qv {
namespace {

bool IsAlike(const Pass& now, const Pass& before) {
  return IsSameSetting(now, before) &&
         std::ranges::equal(now.batches, before.batches, [](const Batch& a, const Batch& b) {
           return a.state == b.state && a.indexCount == b.indexCount;
         });
}

}  // namespace

bool PassRecord::Matches(const Geometry& geometry, std::span<const Pass> passes) const {
  if (passes.size() != passes_.size() || passes.empty()) return false;
  const bool isEdited = std::ranges::any_of(pictures_, [](const Picture& picture) {
    // A texture freed since may have left its address to another.
    return picture.lifetime.expired() || picture.texture->Revision() != picture.revision;
  });
  if (isEdited) return false;
  auto recorded = vertices_.begin();
  for (std::size_t i = 0; i < passes.size(); ++i) {
    if (!IsAlike(passes[i], passes_[i])) return false;
    for (const Batch& batch : passes[i].batches) {
      for (std::uint32_t k = batch.firstIndex; k < batch.firstIndex + batch.indexCount; ++k) {
        if (geometry.vertices[geometry.indices[k]] != *recorded++) return false;
      }
    }
  }
  return true;
}

void PassRecord::Record(const Geometry& geometry, std::span<const Pass> passes) {
  Clear();
  passes_.assign(passes.begin(), passes.end());
  for (const Pass& pass : passes) {
    for (const Batch& batch : pass.batches) {
      for (std::uint32_t k = batch.firstIndex; k < batch.firstIndex + batch.indexCount; ++k) {
        vertices_.push_back(geometry.vertices[geometry.indices[k]]);
      }
      for (const Texture* texture : {batch.state.texture, batch.state.clip.maskTexture}) {
        if (texture) pictures_.push_back({texture, texture->Lifetime(), texture->Revision()});
      }
    }
  }
}

void PassRecord::Clear() {
  passes_.clear();
  vertices_.clear();
  pictures_.clear();
}

}  // namespace qv
