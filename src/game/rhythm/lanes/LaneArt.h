#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldList.h"

namespace qv::Tessaline {

/// The atlas of the notes and the lanes.
inline constexpr std::string_view kLaneAtlas = "lanes";
/// A note's tile, across and along its lane, with its glow.
inline constexpr Vec2 kTileSize{0.88f, 0.62f};

// Notes are spawned far behind the stage. These two draw only what has come over the lanes' far end.

/// Its y runs along the lane. A billboard grows out of the far end instead of being cut by it.
class LaneSprite : public SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;
  void Draw(WorldList& list) const override;
};

/// Its x runs along the lane.
class LaneMesh : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;
  void Draw(WorldList& list) const override;
};

/// A point of a glow, from 0 at one edge to 1 at the other.
struct GlowStop {
  float at;
  float alpha;
};

/// A light that is only a gradient of white, across or along its rectangle. It is drawn as shaded strips rather than
/// sampled from a picture: in software a sampled pixel costs about three shaded ones.
struct Glow {
  std::span<const GlowStop> stops;
  /// The rectangle's axis along which it changes.
  int axis = 0;
};

/// A neon tube's: a bright core in a soft halo, across its breadth.
extern const Glow kNeonGlow;
/// A lane's light: strongest near its foot, dying away up the lane.
extern const Glow kLaneGlow;

/// Adds the glow over the rectangle, in the plane and the colour of `quad`, to a run of quads without a picture.
void AddGlow(WorldList& list, WorldQuad quad, const Rect& rect, const Glow& glow);

/// Draws its glow in place of a picture.
class GlowSprite : public SpriteRenderer {
 public:
  GlowSprite(const Glow& glow, Vec2 size) : SpriteRenderer(nullptr, size), glow_(glow) {}
  void Draw(WorldList& list) const override;

 private:
  Glow glow_;
};

/// A child of a node in a lane's space whose own x is to the right and whose y is up the lane, as a picture's are.
Node& AddUpright(Node& parent, std::string name);

struct Decal {
  std::string_view sprite;
  /// Drawn in place of a sprite.
  const Glow* glow = nullptr;
  Vec2 size{1, 1};
  Vec3 at{0};
  Color color = kWhite;
  int order = 0;
  bool additive = false;
  bool billboard = false;
};

/// A picture on a new child, which the floor never hides.
SpriteRenderer& AddDecal(Node& parent, std::string name, const Decal& decal);
/// The same, for a part of a note.
SpriteRenderer& AddNoteDecal(Node& parent, std::string name, const Decal& decal);
/// A neon line across the lanes; the decal's size is its length and the breadth of its glow.
SpriteRenderer& AddCrossLine(Node& parent, std::string name, Decal decal);

}  // namespace qv::Tessaline
