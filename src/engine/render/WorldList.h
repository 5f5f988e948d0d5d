#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace qv {

/// A mesh as one renderer shows it; MeshRenderer explains the fields.
struct MeshInstance {
  const Mesh& mesh;
  std::span<const Material> materials;
  Mat4 transform{1};
  std::span<const Mat4> pose;
  Vec3 stretch{0, 0, 0};
  Color color = kWhite;
  TextureRegion texture;
};

struct WorldQuad {
  /// The plane that it lies in.
  Vec3 origin;
  Vec3 right;
  Vec3 up;
  /// In that plane, anticlockwise from the bottom left.
  std::array<Vec2, 4> corners;
  Rect part{{0, 0}, {1, 1}};
  Color color = kWhite;
  /// The share of the colour's alpha at each corner, in the order of `corners`: a quad without a picture can shade
  /// from one edge to another.
  std::array<float, 4> fades{1, 1, 1, 1};
  /// Where only a convex polygon of the part shows, its corners as points of the quad from (0, 0) at its first corner
  /// to (1, 1) at its third, anticlockwise: that alone is drawn. It must outlive the quad, and takes no fades.
  std::span<const Vec2> outline;
};

/// A point of a gradient of white, from 0 at one edge to 1 at the other.
struct GradientStop {
  float at;
  float alpha;
};

/// A picture that is only a gradient of white, drawn as shaded geometry rather than sampled: in software a sampled
/// pixel costs about three shaded ones.
struct Gradient {
  std::span<const GradientStop> stops;
  /// The rectangle's axis along which it changes.
  int axis = 0;
};

/// What one camera's renderers draw into. Vertices are moved into the world here, on the processor, so that any number
/// of renderers with the same texture make one draw call.
class WorldList {
 public:
  void Begin(Geometry& geometry, const Mat4& view, const Mat4& projection = Mat4{1});

  /// The camera's x and y axes, for things that face it.
  Vec3 Right() const { return {view_[0].x, view_[1].x, view_[2].x}; }
  Vec3 Up() const { return {view_[0].y, view_[1].y, view_[2].y}; }

  /// For what is added next; WorldRenderer explains both.
  void SetSorting(int sortingOrder, bool ignoresDepth);
  /// How much of the picture's height is taken by something `height` tall that stands at `position`.
  float ShareOfPicture(Vec3 position, float height) const;

  void AddMesh(const MeshInstance& instance);
  /// Starts a run of quads, which is sorted as one see-through thing standing at `anchor`. An opaque picture in full
  /// colour is drawn without blending, as it lets nothing through.
  void BeginQuads(TextureRegion picture, bool additive, Vec3 anchor);
  void AddQuad(const WorldQuad& quad);
  /// Adds the gradient over the rectangle, in the plane and the colour of `quad`, to a run of quads without a picture.
  void AddGradient(WorldQuad quad, const Rect& rect, const Gradient& gradient);

  /// Sorts everything and appends its draw calls.
  void End(std::vector<Batch>& batches);

 private:
  struct Item {
    DrawState state;
    int sortingOrder;
    float distance;
    /// Numbers opaque items' states in the order in which they first appear.
    std::size_t kind;
    /// Drawn in its place among the see-through things, though it may not blend.
    bool isLayered;
    std::size_t firstIndex;
    std::size_t indexCount = 0;
  };
  struct Joint {
    Mat4 transform;
    /// Towards the light, in the joint's own space.
    Vec3 light;
  };
  /// A material with the renderer's and the scene's part in it worked out.
  struct Surface {
    const Material* material;
    TextureRegion picture;
    Color color;
  };

  void Prepare(const MeshInstance& instance);
  const Joint& JointOf(const MeshVertex& vertex) const;
  std::size_t SlotOf(const MeshVertex& vertex) const;
  void AddOutline(const WorldQuad& quad, PackedColor color);
  void AddSkin(const MeshInstance& instance);
  void AddHull(const MeshInstance& instance, std::size_t skin);
  void AddFaces(const MeshInstance& instance, std::size_t slot, std::size_t firstVertex, bool isHull);
  Item& Open(DrawState state, Vec3 anchor, bool isLayered = false);

  Geometry* geometry_ = nullptr;
  Mat4 view_{1};
  Mat4 projection_{1};
  std::vector<Item> items_;
  std::vector<DrawState> opaqueKinds_;
  std::vector<std::uint32_t> indices_;
  std::vector<Joint> joints_;
  std::vector<Surface> surfaces_;
  int sortingOrder_ = 0;
  bool ignoresDepth_ = false;
  TextureRegion quadPicture_;
  bool quadsAreAdditive_ = false;
  Vec3 quadAnchor_{0};
};

}  // namespace qv
