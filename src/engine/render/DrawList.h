#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace qv {

class Camera;

enum class DrawMode { Normal, Additive, Grey };

struct DrawVertex {
  Vec2 position{0, 0};
  /// Texture coordinates; see TextureRegion::Uv.
  Vec2 uv{0, 0};
  Color color = kWhite;
};

/// A shape that limits what is drawn, with smooth edges. It lies in the space of the current transform.
struct MaskShape {
  Rect rect;
  float cornerRadius = 0;
  /// When set, its alpha, stretched over `rect`, is the shape.
  TextureRegion picture;
  /// Draws everywhere but inside the shape.
  bool inverted = false;
};

/// A camera's picture, drawn into a rectangle of the interface.
struct CameraView {
  const Camera* camera = nullptr;
  /// In pixels.
  int width = 0;
  int height = 0;
};

/// What the interface draws into, back to front. Shapes that do not overlap are regrouped into few draw calls.
class DrawList {
 public:
  /// Empties the list. `bounds` is the visible canvas, in canvas units.
  void Reset(const Rect& bounds, float pixelsPerUnit);

  /// From the space of the shapes that follow to canvas units.
  void SetTransform(const Mat4& transform);
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  /// False when nothing inside the rectangle could be seen, so that drawing it can be skipped.
  bool IsVisible(const Rect& rect) const;

  void AddQuad(const Rect& rect, TextureRegion picture, Color color, DrawMode mode = DrawMode::Normal);
  /// Shades from the bottom colour to the top one.
  void AddGradientQuad(const Rect& rect, TextureRegion picture, Color bottom, Color top,
                       DrawMode mode = DrawMode::Normal);
  /// Keeps the sprite's borders at `borderScale` times their size; they shrink together where the rectangle is too
  /// small.
  void AddSliced(const Rect& rect, const Sprite& sprite, Color color, DrawMode mode = DrawMode::Normal,
                 float borderScale = 1);
  void AddGradientSliced(const Rect& rect, const Sprite& sprite, Color bottom, Color top, DrawMode mode,
                         float borderScale);
  void AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint16_t> indices,
                    const Texture* texture, DrawMode mode = DrawMode::Normal);
  /// Quads (four corners each, anticlockwise) cut from a distance field. They show where the field is above `edge`;
  /// `fieldPerUnit` is how much it changes over one unit of length.
  void AddDistanceQuads(std::span<const DrawVertex> corners, const Texture& field, float edge, float fieldPerUnit);
  /// What the camera sees, in the rectangle's shape, over the camera's clear colour (which may be transparent).
  void AddCamera(const Rect& rect, const Camera& camera, Color tint = kWhite);

  /// Limits drawing to the rectangle, fading out over `softness` units inside its edges. Clips nest.
  void PushClip(const Rect& rect, Vec2 softness = {0, 0});
  void PopClip();
  /// Of nested masks the innermost keeps its shape; the outer ones act as their rectangles.
  void PushMask(const MaskShape& shape);
  void PopMask();

  /// Says that something opaque is about to fill `rect`. If that is the whole canvas, nothing under it is drawn.
  void Cover(const Rect& rect);
  bool CoversWorld() const { return coversWorld_; }

  /// Appends the list's vertices and draw calls.
  void AppendTo(Geometry& geometry, std::vector<Batch>& batches) const;
  std::span<const CameraView> Views() const { return views_; }

 private:
  struct Group {
    DrawState state;
    Rect bounds;
    std::vector<Rect> shapes;
    std::vector<std::uint32_t> indices;
  };

  Vec2 ToCanvas(Vec2 point) const;
  Rect ToCanvas(const Rect& rect) const;
  float TransformScale() const;
  void AddVertex(const DrawVertex& vertex, DrawMode mode, Vec2 shading = {0, 0});
  void AddPatch(const Patch& patch, TextureRegion picture, Color bottom, Color top, DrawMode mode);
  /// Files the vertices from `first` on as one shape. Null, with the vertices dropped, when it cannot be seen.
  Group* Commit(std::size_t first, DrawState state);
  Group& GroupFor(const DrawState& state, const Rect& bounds);
  void CommitQuads(std::size_t first, const DrawState& state);

  Mat4 transform_{1};
  float pixelsPerUnit_ = 1;
  std::vector<Vertex> vertices_;
  /// Only the first `groupCount_` are in use; the rest keep their memory for the next frame.
  std::vector<Group> groups_;
  std::size_t groupCount_ = 0;
  std::vector<Clip> clips_;
  std::vector<CameraView> views_;
  bool coversWorld_ = false;
};

}  // namespace qv
