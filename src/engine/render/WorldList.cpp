/*
 * Gathers what one camera sees as runs of indices and hands them over sorted, as batches. Begin
 * comes first and binds the geometry; AddMesh and BeginQuads then open runs through Open, under
 * the order last given to SetSorting, and AddQuad extends the newest run. Vertices go straight
 * into the geometry, while indices wait in the list until End has sorted the runs. The geometry
 * must therefore outlive the whole sequence.
 */
#include "engine/render/WorldList.h"

#include <algorithm>
#include <tuple>

namespace qv {
namespace {

// Leaves out the translation, so it suits directions; positions need the fourth column added.
Vec3 Apply(const Mat4& transform, Vec3 vector) {
  return Vec3{transform[0]} * vector.x + Vec3{transform[1]} * vector.y + Vec3{transform[2]} * vector.z;
}

/// Negative and too large indices take the last entry.
std::size_t Within(int index, std::size_t count) { return std::min(static_cast<std::size_t>(index), count - 1); }

}  // namespace

void WorldList::Begin(Geometry& geometry, const Mat4& view, const Mat4& projection) {
  projection_ = projection;
  geometry_ = &geometry;
  view_ = view;
  items_.clear();
  opaqueKinds_.clear();
  indices_.clear();
}

void WorldList::SetSorting(int sortingOrder, bool ignoresDepth) {
  sortingOrder_ = sortingOrder;
  ignoresDepth_ = ignoresDepth;
}

// The picture is 2 high in clip space, hence the halving. With a projection scale of 1, something
// 2 high at distance 10 takes 2 / 20 = 0.1 of the picture.
float WorldList::ShareOfPicture(Vec3 position, float height) const {
  const float distance = (projection_ * (view_ * Vec4{position, 1})).w;
  return distance > 0 ? height * projection_[1][1] / (2 * distance) : 0;
}

void WorldList::AddMesh(const MeshInstance& instance) {
  // Without materials there would be no surface for SlotOf to fall back on.
  if (instance.materials.empty() || instance.color.a <= 0) return;
  Prepare(instance);

  const std::size_t skin = geometry_->vertices.size();
  AddSkin(instance);
  for (std::size_t slot = 0; slot < surfaces_.size(); ++slot) AddFaces(instance, slot, skin, false);

  const std::size_t hull = geometry_->vertices.size();
  for (std::size_t slot = 0; slot < surfaces_.size(); ++slot) {
    if (surfaces_[slot].material->outlineWidth <= 0) continue;
    // The hull's vertices are shared by all slots, so they are added once, for the first slot with
    // an outline, and not at all if there is none.
    if (geometry_->vertices.size() == hull) AddHull(instance, skin);
    AddFaces(instance, slot, hull, true);
  }
}

void WorldList::Prepare(const MeshInstance& instance) {
  const SceneLight& light = SceneLight::Current();
  const auto addJoint = [&](const Mat4& transform) {
    // Turning the light into the joint's space once spares turning every normal, and keeps the
    // shading right under uneven scaling.
    const Vec3 toLight = glm::inverse(glm::mat3{transform}) * -light.direction;
    const float length = glm::length(toLight);
    // A joint squashed flat has no inverse, and its length comes out infinite or NaN; it then gets
    // no light direction instead of spreading NaN to its vertices.
    joints_.push_back({transform, std::isnormal(length) ? toLight / length : Vec3{0}});
  };
  joints_.clear();
  for (const Mat4& joint : instance.pose) addJoint(instance.transform * joint);
  // A mesh without a pose still needs one joint, as JointOf always looks one up.
  if (joints_.empty()) addJoint(instance.transform);

  surfaces_.clear();
  for (const Material& material : instance.materials) {
    // The light's own alpha must not fade the mesh.
    const Color color = material.color * instance.color * (material.lit ? light.color.WithAlpha(1) : kWhite);
    surfaces_.push_back({&material, instance.texture ? instance.texture : material.texture, color});
  }
}

const WorldList::Joint& WorldList::JointOf(const MeshVertex& vertex) const {
  return joints_[Within(vertex.joint, joints_.size())];
}

std::size_t WorldList::SlotOf(const MeshVertex& vertex) const { return Within(vertex.slot, surfaces_.size()); }

// Adds one vertex for each of the mesh, in the same order. AddFaces relies on that to turn mesh
// indices into geometry indices by adding a base, and AddHull to walk both side by side.
void WorldList::AddSkin(const MeshInstance& instance) {
  const bool stretches = instance.stretch != Vec3{0};
  for (const MeshVertex& vertex : instance.mesh.vertices) {
    const Joint& joint = JointOf(vertex);
    const Surface& surface = surfaces_[SlotOf(vertex)];
    const std::vector<Color>& palette = surface.material->palette;
    // A negative swatch becomes a huge number in the cast and so ends up white as well.
    const Color swatch = static_cast<std::size_t>(vertex.swatch) < palette.size() ? palette[vertex.swatch] : kWhite;
    Vec3 position = vertex.position;
    // Moves the halves apart without scaling them: a stretch of 2 takes vertices at -0.5 and 0.5
    // to -1.5 and 1.5. Those at 0 stay.
    if (stretches) position += glm::sign(position) * instance.stretch / 2.0f;
    geometry_->vertices.push_back({
        .position = Apply(joint.transform, position) + Vec3{joint.transform[3]},
        .uv = surface.picture ? surface.picture.Uv(vertex.uv) : Vec2{0},
        .color = Pack(vertex.color * swatch * surface.color, surface.material->blend == Blend::Additive),
        .shading = {glm::dot(vertex.normal, joint.light), vertex.shade},
    });
  }
}

/// The outline is the inside of a slightly larger copy of the mesh.
void WorldList::AddHull(const MeshInstance& instance, std::size_t skin) {
  for (const MeshVertex& vertex : instance.mesh.vertices) {
    const Surface& surface = surfaces_[SlotOf(vertex)];
    const Material& material = *surface.material;
    // A vertex whose outline is 0 stays on the skin, so the outline can taper off.
    const Vec3 outwards = Apply(JointOf(vertex).transform, vertex.normal * (material.outlineWidth * vertex.outline));
    geometry_->vertices.push_back({
        .position = geometry_->vertices[skin++].position + outwards,
        .color = Pack(material.outlineColor.WithAlpha(material.outlineColor.a * surface.color.a)),
    });
  }
}

void WorldList::AddFaces(const MeshInstance& instance, std::size_t slot, std::size_t firstVertex, bool isHull) {
  const Surface& surface = surfaces_[slot];
  const Material& material = *surface.material;
  // Such as a floor under everything else: drawn in its place by order, it spares the camera a depth buffer. An
  // outline needs the depth of its mesh.
  const bool isLayered = ignoresDepth_ && material.outlineWidth <= 0;
  // An opaque material that is faded blends and still writes depth; End then sorts it among the
  // blended runs.
  const DrawState state{
      .texture = isHull ? nullptr : surface.picture.GetTexture(),
      .shading = material.lit && !isHull ? Shading::Toon : Shading::Flat,
      .blends = material.blend != Blend::Opaque || surface.color.a < 1,
      .writesDepth = material.blend == Blend::Opaque && !isLayered,
      .cullBack = isHull || !material.doubleSided,
      .yields = isHull,
  };
  Item& item = Open(state, instance.transform[3], isLayered);

  // A mirroring transform reverses the triangles, and a hull has to be inside out, so the two
  // together cancel. Turned, the corners 0, 1, 2 are taken as 0, 2, 1.
  const bool turned = isHull != (glm::determinant(glm::mat3{instance.transform}) < 0);
  const auto& [vertices, indices] = instance.mesh;
  const auto base = static_cast<std::uint32_t>(firstVertex);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i];
    const std::uint32_t b = indices[i + (turned ? 2 : 1)];
    const std::uint32_t c = indices[i + (turned ? 1 : 2)];
    // The first corner decides the slot, so a triangle whose corners differ is still drawn just
    // once.
    if (SlotOf(vertices[a]) != slot) continue;
    if (isHull && vertices[a].outline + vertices[b].outline + vertices[c].outline <= 0) continue;
    for (const std::uint32_t corner : {a, b, c}) indices_.push_back(base + corner);
  }
  // Stays 0 if the slot has no triangles, and End then leaves the run out.
  item.indexCount = indices_.size() - item.firstIndex;
}

// Has to come before AddQuad, with no mesh in between, as AddQuad extends whichever run is newest.
void WorldList::BeginQuads(TextureRegion picture, bool additive, Vec3 anchor) {
  quadPicture_ = picture;
  quadsAreAdditive_ = additive;
  quadAnchor_ = anchor;
  Open({.texture = picture.GetTexture(), .blends = additive || !picture.IsOpaque()}, anchor, /*isLayered=*/true);
}

void WorldList::AddQuad(const WorldQuad& quad) {
  if (quad.color.a <= 0) return;
  if (quad.color.a < 1 && !items_.back().state.blends) {
    // Faded, it lets through what lies behind it, as do the rest of the run.
    DrawState state = items_.back().state;
    state.blends = true;
    Open(state, quadAnchor_, /*isLayered=*/true);
  }
  const PackedColor color = Pack(quad.color, quadsAreAdditive_);
  if (!quad.outline.empty()) {
    AddOutline(quad, color);
    return;
  }
  // The indices go first, while the vertex count is still the index of the quad's first corner.
  AppendQuadIndices(indices_, geometry_->vertices.size());
  items_.back().indexCount = indices_.size() - items_.back().firstIndex;
  const auto parts = Corners(quad.part);
  for (int i = 0; i < 4; ++i) {
    const Vec3 position = quad.origin + quad.right * quad.corners[i].x + quad.up * quad.corners[i].y;
    const float fade = quad.fades[i];
    geometry_->vertices.push_back(
        {position, quadPicture_.Uv(parts[i]),
         fade == 1 ? color : Pack(quad.color.WithAlpha(quad.color.a * fade), quadsAreAdditive_)});
  }
}

void WorldList::AddOutline(const WorldQuad& quad, PackedColor color) {
  const auto first = static_cast<std::uint32_t>(geometry_->vertices.size());
  const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
  for (const Vec2& point : quad.outline) {
    // Outline points are fractions of the quad: (0.5, 0.5) is its middle, whatever its corners.
    const Vec2 corner = Lerp(Lerp(bottomLeft, bottomRight, point.x), Lerp(topLeft, topRight, point.x), point.y);
    geometry_->vertices.push_back({quad.origin + quad.right * corner.x + quad.up * corner.y,
                                   quadPicture_.Uv(quad.part.min + quad.part.Size() * point), color});
  }
  // A fan from the first corner, turning as a quad's triangles do.
  for (std::uint32_t corner = 1; corner + 1 < quad.outline.size(); ++corner) {
    indices_.insert(indices_.end(), {first, first + corner + 1, first + corner});
  }
  items_.back().indexCount = indices_.size() - items_.back().firstIndex;
}

void WorldList::AddGradient(WorldQuad quad, const Rect& rect, const Gradient& gradient) {
  const int axis = gradient.axis;
  // Each pair of neighbouring stops makes a strip, so three stops make two quads and fewer than
  // two draw nothing.
  for (std::size_t i = 0; i + 1 < gradient.stops.size(); ++i) {
    const auto& [from, fromAlpha] = gradient.stops[i];
    const auto& [to, toAlpha] = gradient.stops[i + 1];
    Rect strip = rect;
    strip.min[axis] = Lerp(rect.min[axis], rect.max[axis], from);
    strip.max[axis] = Lerp(rect.min[axis], rect.max[axis], to);
    quad.corners = Corners(strip);
    // The corners run anticlockwise from the bottom left.
    quad.fades = axis == 0 ? std::array{fromAlpha, toAlpha, toAlpha, fromAlpha}
                           : std::array{fromAlpha, fromAlpha, toAlpha, toAlpha};
    AddQuad(quad);
  }
}

WorldList::Item& WorldList::Open(DrawState state, Vec3 anchor, bool isLayered) {
  // GL writes no depth while the test is off, so a run that writes must also test. Set before the
  // search below, which compares whole states.
  state.testsDepth = state.writesDepth || !ignoresDepth_;
  std::size_t kind = 0;
  if (!state.blends && !isLayered) {
    // Numbers opaque states in the order they first appear, so that End can put runs of equal
    // state next to each other.
    kind = std::ranges::find(opaqueKinds_, state) - opaqueKinds_.begin();
    if (kind == opaqueKinds_.size()) opaqueKinds_.push_back(state);
  }
  // The reference holds only until the next run is opened, as the vector may move.
  return items_.emplace_back(state, sortingOrder_, (view_ * Vec4{anchor, 1}).z, kind, isLayered, indices_.size());
}

void WorldList::End(std::vector<Batch>& batches) {
  // Opaque things go from near to far, so that hidden pixels are never shaded.
  const auto order = [](const Item* item) {
    // False sorts before true, so opaque runs come first, grouped by kind. The rest follow by
    // sorting order, then from far to near. The address comes last: items lie in one vector, so
    // equal ones keep the order in which they were added.
    return item->state.blends || item->isLayered
               ? std::tuple(true, item->sortingOrder, -item->distance, item)
               : std::tuple(false, static_cast<int>(item->kind), item->distance, item);
  };
  std::vector<const Item*> sorted;
  for (const Item& item : items_) {
    // A NaN distance compares false with everything, which would break the ordering that the sort
    // depends on.
    if (item.indexCount > 0 && !std::isnan(item.distance)) sorted.push_back(&item);
  }
  std::ranges::sort(sorted, {}, order);
  for (const Item* item : sorted) {
    AppendBatch(*geometry_, batches, item->state, std::span(indices_).subspan(item->firstIndex, item->indexCount));
  }
}

}  // namespace qv
