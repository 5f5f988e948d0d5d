/*
 * Compares a new frame with the one kept from last time and answers with the few pixel rectangles
 * that must be drawn again. ChangedAreas first settles which textures were edited or freed, then
 * compares each camera's pass as a whole and the interface triangle by triangle; a view counts
 * only where the interface shows it. Gather joins what differs into a short list. Remember or
 * TakeOver then stores the frame along with its textures' revisions, on which the next comparison
 * relies.
 */
#include "engine/render/DrawnFrame.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "engine/render/Texture.h"

namespace qv {
namespace {

/// Linear filtering and smoothed edges may reach this far past a shape's corners, in pixels.
constexpr float kBleed = 1;

template <class Visit>
void ForEachTexture(const Frame& frame, const Visit& visit) {
  // A texture shared by several calls is visited once for each of them, so the visitor has to bear
  // repeats.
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

/// Each area drawn again costs its draw calls once more, so changes far apart are gathered into at most this many.
constexpr std::size_t kMostAreas = 6;

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return a.Including(b);
}

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

/// Adds `rect` to the areas, joining those that overlap, and the two that waste the least when there are too many.
void Gather(std::vector<Rect>& areas, Rect rect) {
  if (rect.IsEmpty()) return;
  for (std::size_t i = 0; i < areas.size();) {
    if (areas[i].Overlaps(rect)) {
      // The union also covers corners that neither rectangle did, so it may reach areas already
      // passed over; hence the search starts again from the first.
      rect = Union(rect, areas[i]);
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  areas.push_back(rect);
  if (areas.size() <= kMostAreas) return;
  std::size_t bestA = 0;
  std::size_t bestB = 1;
  float leastWaste = INFINITY;
  for (std::size_t a = 0; a < areas.size(); ++a) {
    for (std::size_t b = a + 1; b < areas.size(); ++b) {
      // Two 10 by 10 squares side by side with a gap of 5 need a box of 25 by 10: 250 - 200 = 50
      // pixels wasted.
      const float waste = Area(Union(areas[a], areas[b])) - Area(areas[a]) - Area(areas[b]);
      if (waste < leastWaste) std::tie(leastWaste, bestA, bestB) = std::tuple(waste, a, b);
    }
  }
  const Rect joined = Union(areas[bestA], areas[bestB]);
  // `bestB` is the later index, so erasing it first leaves `bestA` valid.
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestB));
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestA));
  // The joined rectangle may overlap others, so it goes through the same steps. Seven areas less
  // two plus one are within the limit, which ends the recursion.
  Gather(areas, joined);
}

/// The pixels that these triangles of the interface may touch, or all of its viewport when they cannot be told.
Rect Reach(const Geometry& geometry, const Pass& pass, std::uint32_t firstIndex, std::uint32_t indexCount) {
  Rect pixels{Vec2{INFINITY}, Vec2{-INFINITY}};
  for (std::uint32_t k = firstIndex; k < firstIndex + indexCount; ++k) {
    const std::optional<Vec2> point = PixelOf(pass, geometry.vertices[geometry.indices[k]].position);
    // A point behind the camera has no place in the picture, so nothing smaller than the viewport
    // is sure to hold the triangle.
    if (!point) return pass.viewport;
    pixels = pixels.Including({*point, *point});
  }
  if (pixels.IsEmpty()) return {};
  // Points spanning (10.2, 5.7) to (20.1, 9) give the pixels (9, 4) to (22, 10), before the
  // viewport cuts them.
  return Rect{glm::floor(pixels.min) - kBleed, glm::ceil(pixels.max) + kBleed}.Intersection(pass.viewport);
}

}  // namespace

// Needs `changedTextures_` filled for this comparison, because an equal state means the same
// texture address, not the same pixels. The vertices are left to IsSame.
bool DrawnFrame::IsLike(const Batch& now, const Batch& before) const {
  const auto isChanged = [this](const Texture* texture) {
    return texture && std::ranges::find(changedTextures_, texture) != changedTextures_.end();
  };
  return now.state == before.state && now.indexCount == before.indexCount && !isChanged(now.state.texture) &&
         !isChanged(now.state.clip.maskTexture);
}

bool DrawnFrame::IsSame(const Frame& frame, std::uint32_t nowIndex, std::uint32_t beforeIndex,
                        std::uint32_t count) const {
  // Follows the indices to the vertices instead of comparing the indices: when an earlier call
  // grows, the numbers of later ones shift though they draw the same.
  for (std::uint32_t k = 0; k < count; ++k) {
    if (frame.geometry.vertices[frame.geometry.indices[nowIndex + k]] !=
        frame_.geometry.vertices[frame_.geometry.indices[beforeIndex + k]]) {
      return false;
    }
  }
  return true;
}

bool DrawnFrame::IsSame(const Frame& frame, const Batch& now, const Batch& before) const {
  // IsLike goes first because it proves the counts equal, so that `before` has as many indices to
  // read.
  return IsLike(now, before) && IsSame(frame, now.firstIndex, before.firstIndex, now.indexCount);
}

bool DrawnFrame::IsSame(const Frame& frame, const Pass& now, const Pass& before) const {
  // The setting includes the number of batches, which keeps `before.batches[i]` in range below.
  if (!IsSameSetting(now, before)) return false;
  for (std::size_t i = 0; i < now.batches.size(); ++i) {
    if (!IsSame(frame, now.batches[i], before.batches[i])) return false;
  }
  return true;
}

std::vector<Rect> DrawnFrame::ChangedAreas(const Frame& frame) const {
  const Rect whole{{0, 0}, frame.size};
  // Passes are paired by position further down, so their numbers must match.
  if (!isKept_ || frame.size != frame_.size || frame.background != frame_.background ||
      frame.views.size() != frame_.views.size() || frame.cameras.size() != frame_.cameras.size()) {
    return {whole};
  }
  changedTextures_.clear();
  for (const Picture& picture : pictures_) {
    // A texture freed since may have left its address to another.
    if (picture.lifetime.expired() || picture.texture->Revision() != picture.revision) {
      changedTextures_.push_back(picture.texture);
    }
  }

  std::vector<Rect> changed;
  const auto add = [&](const Rect& now, const Rect& before) {
    // Both places count: what moved must be drawn where it is now and wiped from where it was.
    Gather(changed, now.Intersection(whole));
    Gather(changed, before.Intersection(whole));
  };
  for (std::size_t i = 0; i < frame.cameras.size(); ++i) {
    const Pass& now = frame.cameras[i];
    const Pass& before = frame_.cameras[i];
    if (!IsSame(frame, now, before)) add(now.viewport, before.viewport);
  }
  // A view is drawn into a buffer of its own, so a change in it matters only through the interface
  // calls that show it.
  std::vector<bool> changedViews(frame.views.size());
  for (std::size_t i = 0; i < frame.views.size(); ++i)
    changedViews[i] = !IsSame(frame, frame.views[i], frame_.views[i]);

  const Pass& now = frame.interface;
  const Pass& before = frame_.interface;
  if (now.viewProjection != before.viewProjection || now.viewport != before.viewport ||
      now.batches.size() != before.batches.size()) {
    return {whole};
  }
  for (std::size_t i = 0; i < now.batches.size(); ++i) {
    const Batch& batch = now.batches[i];
    const Batch& was = before.batches[i];
    const bool showsChangedView = batch.state.view != DrawState::kNoView && changedViews.at(batch.state.view);
    // Here the whole call counts, even triangles whose vertices stayed the same, since what fills
    // them may differ.
    if (showsChangedView || !IsLike(batch, was)) {
      add(Reach(frame.geometry, now, batch.firstIndex, batch.indexCount),
          Reach(frame_.geometry, before, was.firstIndex, was.indexCount));
      continue;
    }
    // A call gathers shapes from all over the canvas, so only its triangles that changed count.
    for (std::uint32_t first = 0; first < batch.indexCount; first += 3) {
      // IsLike found the counts equal, so triangles can be paired by their place in the call.
      if (!IsSame(frame, batch.firstIndex + first, was.firstIndex + first, 3)) {
        add(Reach(frame.geometry, now, batch.firstIndex + first, 3),
            Reach(frame_.geometry, before, was.firstIndex + first, 3));
      }
    }
  }
  return changed;
}

void DrawnFrame::Remember(const Frame& frame) {
  // Assigned, so that the vectors keep their memory.
  frame_ = frame;
  NoteTextures();
}

void DrawnFrame::TakeOver(Frame& frame) {
  // Must come before NoteTextures, which reads the textures from `frame_`.
  std::swap(frame_, frame);
  NoteTextures();
}

void DrawnFrame::NoteTextures() {
  const Frame& frame = frame_;
  isKept_ = true;
  pictures_.clear();
  ForEachTexture(frame, [this](const Texture& texture) {
    // Skips only immediate repeats. A texture noted twice does no harm, as `changedTextures_` is
    // merely searched.
    if (pictures_.empty() || pictures_.back().texture != &texture) {
      pictures_.push_back({&texture, texture.Lifetime(), texture.Revision()});
    }
  });
}

}  // namespace qv
