#pragma once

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
/// A tile's picture has its face over a lip, the block's front: the face, which a player reads as the note, has its
/// middle this share of the picture above the picture's middle (rows 18 to 178 of 220). The tile is drawn that much
/// down the lane, so that the face meets the line on the beat.
inline constexpr float kFaceRise = 12.0f / 220;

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

/// A neon tube's light: a bright core in a soft halo, across its breadth.
extern const Gradient kNeonGradient;
/// A lane's light: strongest near its foot, dying away up the lane.
extern const Gradient kLaneGradient;

/// A child of a node in a lane's space whose own x is to the right and whose y is up the lane, as a picture's are.
Node& AddUpright(Node& parent, std::string name);

struct Decal {
  std::string_view sprite;
  /// Drawn in place of a sprite. Not on a note.
  const Gradient* gradient = nullptr;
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
