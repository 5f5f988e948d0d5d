/*
 * Collects 2D shapes as canvas-space vertices and gathers them into few draw calls. The `Add`
 * methods append transformed vertices, then `Commit` drops them if they are clipped away or finds
 * a group of the same state for their indices. The transform and clip are read as a shape is
 * added, so they must be set beforehand. `Reset` begins a list, and `AppendTo` copies the result
 * into shared geometry.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"

namespace qv {
namespace {

/// How many draw calls back a shape may move to join one of its kind.
constexpr std::size_t kLookBack = 12;
constexpr int kMaxViewSide = 4096;
constexpr float kTiny = 1e-6f;

Rect Around(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

DrawState StateFor(const Texture* texture, DrawMode mode) {
  return {.texture = texture, .shading = mode == DrawMode::Grey ? Shading::Grey : Shading::Flat};
}

}  // namespace

void DrawList::Reset(const Rect& bounds, float pixelsPerUnit) {
  transform_ = Mat4{1};
  pixelsPerUnit_ = pixelsPerUnit;
  vertices_.clear();
  // Only the count is cleared: `GroupFor` reuses the groups beyond it along with their storage.
  groupCount_ = 0;
  clips_.assign(1, {.rect = bounds});
  views_.clear();
  coversWorld_ = false;
}

void DrawList::SetTransform(const Mat4& transform) { transform_ = transform; }

bool DrawList::IsVisible(const Rect& rect) const { return ToCanvas(rect).Overlaps(clips_.back().rect); }

void DrawList::AddQuad(const Rect& rect, TextureRegion picture, Color color, DrawMode mode) {
  AddGradientQuad(rect, picture, color, color, mode);
}

void DrawList::AddGradientQuad(const Rect& rect, TextureRegion picture, Color bottom, Color top, DrawMode mode) {
  if (bottom.a <= 0 && top.a <= 0) return;
  const std::size_t first = vertices_.size();
  const Sprite* sprite = picture.GetSprite();
  if (!sprite || sprite->outline.empty()) {
    AddPatch({rect}, picture, bottom, top, mode);
    CommitQuads(first, StateFor(picture.GetTexture(), mode));
    return;
  }
  // Only what shows of the picture is drawn; the colour runs from bottom to top all the same.
  for (const Vec2& point : sprite->outline) {
    AddVertex({rect.min + rect.Size() * point, picture.Uv(point), Lerp(bottom, top, point.y)}, mode);
  }
  Group* group = Commit(first, StateFor(picture.GetTexture(), mode));
  if (!group) return;
  const auto corner = static_cast<std::uint32_t>(first);
  // A fan from the first corner, turning as a quad's triangles do.
  for (std::uint32_t next = 1; next + 1 < sprite->outline.size(); ++next) {
    group->indices.insert(group->indices.end(), {corner, corner + next + 1, corner + next});
  }
}

void DrawList::AddSliced(const Rect& rect, const Sprite& sprite, Color color, DrawMode mode, float borderScale) {
  AddGradientSliced(rect, sprite, color, color, mode, borderScale);
}

void DrawList::AddGradientSliced(const Rect& rect, const Sprite& sprite, Color bottom, Color top, DrawMode mode,
                                 float borderScale) {
  if (bottom.a <= 0 && top.a <= 0) return;
  const std::size_t first = vertices_.size();
  // Heights are measured over the whole rectangle, so neighbouring patches meet in the same
  // colour: in one from 0 to 100, a patch from 20 to 80 covers 20% to 80% of the gradient.
  const auto colorAt = [&](float y) { return Lerp(bottom, top, InverseLerp(rect.min.y, rect.max.y, y)); };
  for (const Patch& patch : Slices(rect, sprite, borderScale)) {
    AddPatch(patch, &sprite, colorAt(patch.rect.min.y), colorAt(patch.rect.max.y), mode);
  }
  CommitQuads(first, StateFor(sprite.GetTexture(), mode));
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint16_t> indices,
                            const Texture* texture, DrawMode mode) {
  const std::size_t first = vertices_.size();
  for (const DrawVertex& vertex : vertices) AddVertex(vertex, mode);
  Group* group = Commit(first, StateFor(texture, mode));
  if (!group) return;
  for (const std::uint16_t index : indices) group->indices.push_back(static_cast<std::uint32_t>(first + index));
}

void DrawList::AddDistanceQuads(std::span<const DrawVertex> corners, const Texture& field, float edge,
                                float fieldPerUnit) {
  // Screen pixels per unit of the field: a scale of 2, 3 pixels per unit and 6 field units per
  // unit give 1.
  const float sharpness = TransformScale() * pixelsPerUnit_ / fieldPerUnit;
  const std::size_t first = vertices_.size();
  for (const DrawVertex& corner : corners) AddVertex(corner, DrawMode::Normal, {edge, sharpness});
  CommitQuads(first, {.texture = &field, .shading = Shading::DistanceField});
}

void DrawList::AddCamera(const Rect& rect, const Camera& camera, Color tint) {
  if (tint.a <= 0 || !IsVisible(rect)) return;
  // The size ignores the transform, so that a view that pops in is not given a new buffer in every frame.
  const Vec2 pixels = glm::clamp(glm::round(rect.Size() * pixelsPerUnit_), Vec2{1}, Vec2{kMaxViewSide});
  const std::size_t first = vertices_.size();
  // A drawn picture has its rows from the bottom, unlike a texture.
  AddPatch({rect, {{0, 1}, {1, 0}}}, {}, tint, tint, DrawMode::Normal);
  // The index is taken before the push below, so it names the entry about to be added.
  CommitQuads(first, {.view = static_cast<int>(views_.size())});
  views_.push_back({&camera, static_cast<int>(pixels.x), static_cast<int>(pixels.y)});
}

void DrawList::PushClip(const Rect& rect, Vec2 softness) {
  Clip clip = clips_.back();
  const Rect area = ToCanvas(rect);
  // A nested clip can only narrow the one around it. A turned rectangle clips by its bounding box.
  clip.rect = clip.rect.Intersection(area);
  // A clip without softness keeps the soft edges of the one around it.
  if (softness.x > 0 || softness.y > 0) {
    clip.softRect = area;
    clip.softness = softness * TransformScale();
  }
  clips_.push_back(clip);
}

void DrawList::PopClip() {
  // The base clip from `Reset` stays, since `Cover` reads it as the canvas; a surplus pop does
  // nothing.
  if (clips_.size() > 1) clips_.pop_back();
}

// Stores how a canvas point maps to pixels from the shape's centre, so that a turned shape can
// mask too. A clip holds one mask, so an inner shape replaces the outer one and keeps only its
// narrowed rectangle.
void DrawList::PushMask(const MaskShape& shape) {
  Clip clip = clips_.back();
  // An inverted mask shows what lies outside the shape, so its bounds must not narrow the clip.
  if (!shape.inverted) clip.rect = clip.rect.Intersection(ToCanvas(shape.rect));

  const glm::mat2 linear{Vec2{transform_[0]}, Vec2{transform_[1]}};
  // A flattened transform has no inverse, so the shape then clips by its rectangle alone.
  if (std::abs(glm::determinant(linear)) > kTiny) {
    const float pixels = TransformScale() * pixelsPerUnit_;
    // The inverse leads back to local units, which `pixels` then enlarges: at a scale of 2 and 1
    // pixel per unit, one canvas unit is 0.5 local units, or 1 pixel.
    const glm::mat2 toMask = glm::inverse(linear) * pixels;
    const Vec2 shift = -(toMask * ToCanvas(shape.rect.Center()));
    clip.maskTexture = shape.picture.GetTexture();
    clip.mask = clip.maskTexture ? Clip::Mask::Picture : Clip::Mask::Rounded;
    clip.inverted = shape.inverted;
    clip.maskRowX = {toMask[0].x, toMask[1].x, shift.x};
    clip.maskRowY = {toMask[0].y, toMask[1].y, shift.y};
    clip.maskHalfSize = glm::max(shape.rect.Size() * pixels / 2.0f, Vec2{kTiny});
    // The radius stops at half the shorter side: 30 on a shape of 40 by 100 pixels becomes 20.
    clip.maskRadius = std::min({shape.cornerRadius * pixels, clip.maskHalfSize.x, clip.maskHalfSize.y});
    clip.maskUv = {shape.picture.Uv({0, 0}), shape.picture.Uv({1, 1})};
  }
  clips_.push_back(clip);
}

void DrawList::PopMask() { PopClip(); }

// Drops everything drawn so far if the rectangle hides it. A pushed clip, a turned transform or an
// uncovered strip of canvas leaves the list as it was. Opacity is not checked here, so the caller
// must know it.
void DrawList::Cover(const Rect& rect) {
  const Rect& canvas = clips_.front().rect;
  const bool isUpright = transform_[0].y == 0 && transform_[1].x == 0;
  if (clips_.size() > 1 || !isUpright || ToCanvas(rect).Intersection(canvas) != canvas) return;
  vertices_.clear();
  groupCount_ = 0;
  views_.clear();
  coversWorld_ = true;
}

void DrawList::AppendTo(Geometry& geometry, std::vector<Batch>& batches) const {
  // Group indices count from this list's first vertex, so they are shifted past what the geometry
  // already holds.
  const auto base = static_cast<std::uint32_t>(geometry.vertices.size());
  geometry.vertices.insert(geometry.vertices.end(), vertices_.begin(), vertices_.end());
  for (const Group& group : std::span(groups_).first(groupCount_)) {
    AppendBatch(geometry, batches, group.state, group.indices, base);
  }
}

Vec2 DrawList::ToCanvas(Vec2 point) const {
  return Vec2{transform_[0]} * point.x + Vec2{transform_[1]} * point.y + Vec2{transform_[3]};
}

Rect DrawList::ToCanvas(const Rect& rect) const {
  Rect bounds{ToCanvas(rect.min), ToCanvas(rect.min)};
  for (const Vec2& corner : Corners(rect)) bounds = Around(bounds, {ToCanvas(corner), ToCanvas(corner)});
  return bounds;
}

// The square root of the growth in area: stretching by 2 and 8 gives 4.
float DrawList::TransformScale() const {
  return std::sqrt(std::abs(transform_[0].x * transform_[1].y - transform_[0].y * transform_[1].x));
}

void DrawList::AddVertex(const DrawVertex& vertex, DrawMode mode, Vec2 shading) {
  vertices_.push_back(
      {Vec3{ToCanvas(vertex.position), 0}, vertex.uv, Pack(vertex.color, mode == DrawMode::Additive), shading});
}

void DrawList::AddPatch(const Patch& patch, TextureRegion picture, Color bottom, Color top, DrawMode mode) {
  const auto corners = Corners(patch.rect);
  const auto parts = Corners(patch.part);
  for (int i = 0; i < 4; ++i) AddVertex({corners[i], picture.Uv(parts[i]), i < 2 ? bottom : top}, mode);
}

// Fill the returned group at once: it lies in `groups_`, which may grow at the next call.
DrawList::Group* DrawList::Commit(std::size_t first, DrawState state) {
  if (first == vertices_.size()) return nullptr;
  Rect bounds{Vec2{vertices_[first].position}, Vec2{vertices_[first].position}};
  for (const Vertex& vertex : std::span(vertices_).subspan(first)) {
    bounds = Around(bounds, {Vec2{vertex.position}, Vec2{vertex.position}});
  }
  state.clip = clips_.back();
  bounds = bounds.Intersection(state.clip.rect);
  if (bounds.IsEmpty()) {
    // Takes the vertices back, since no index will refer to them.
    vertices_.resize(first);
    return nullptr;
  }
  Group& group = GroupFor(state, bounds);
  group.bounds = Around(group.bounds, bounds);
  group.shapes.push_back(bounds);
  return &group;
}

// Searches from the newest group backwards. A shape may join a group of its own state because it
// overlaps nothing in the groups passed over; the first overlap ends the search, as drawing
// beneath it would change the picture. Text, an icon and more text that lie apart thus need two
// groups, not three.
DrawList::Group& DrawList::GroupFor(const DrawState& state, const Rect& bounds) {
  const auto touches = [&](const Rect& shape) { return shape.Overlaps(bounds); };
  for (std::size_t back = 1; back <= std::min(groupCount_, kLookBack); ++back) {
    Group& group = groups_[groupCount_ - back];
    // Tested before the overlap, because within one group later indices are drawn later anyway.
    if (group.state == state) return group;
    // The group's bounds are a quick first test; they may span gaps, so the single shapes decide.
    if (touches(group.bounds) && std::ranges::any_of(group.shapes, touches)) break;
  }
  if (groupCount_ == groups_.size()) groups_.emplace_back();
  Group& group = groups_[groupCount_++];
  group.state = state;
  group.bounds = bounds;
  group.shapes.clear();
  group.indices.clear();
  return group;
}

void DrawList::CommitQuads(std::size_t first, const DrawState& state) {
  Group* group = Commit(first, state);
  if (!group) return;
  // The vertices from `first` on must come in fours, one set for each quad.
  for (std::size_t corner = first; corner < vertices_.size(); corner += 4) AppendQuadIndices(group->indices, corner);
}

}  // namespace qv
