#include "engine/render/DrawnFrame.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace qv {
namespace {

template <class Visit>
void ForEachTexture(const Frame& frame, const Visit& visit) {
  const auto visitPass = [&](const Pass& pass) {
    for (const Batch& batch : pass.batches) {
      if (batch.state.texture) visit(*batch.state.texture);
      if (batch.state.clip.maskTexture) visit(*batch.state.clip.maskTexture);
    }
  };
  std::ranges::for_each(frame.views, visitPass);
  std::ranges::for_each(frame.cameras, visitPass);
  visitPass(frame.interface);
}

}  // namespace

bool DrawnFrame::Shows(const Frame& frame) const {
  // A texture freed since may have left its address to another.
  const auto isSame = [](const Picture& picture) {
    return !picture.lifetime.expired() && picture.texture->Revision() == picture.revision;
  };
  return isKept_ && frame_ == frame && std::ranges::all_of(pictures_, isSame);
}

void DrawnFrame::Remember(const Frame& frame) {
  // Assigned, so that the vectors keep their memory.
  frame_ = frame;
  isKept_ = true;
  pictures_.clear();
  ForEachTexture(frame, [this](const Texture& texture) {
    if (pictures_.empty() || pictures_.back().texture != &texture) {
      pictures_.push_back({&texture, texture.Lifetime(), texture.Revision()});
    }
  });
}

}  // namespace qv
