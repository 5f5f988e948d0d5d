/*
 * Creates the sprites of lanes and notes, and draws note parts so that nothing shows beyond the
 * lanes' far end. The decal functions share one template that puts a renderer on a new child node.
 * AddNoteDecal picks LaneSprite, whose Draw cuts a flat picture at the far end or grows a
 * billboard once past it, while LaneMesh clamps its vertices there.
 */
#include "game/rhythm/lanes/LaneArt.h"

#include "engine/assets/Sprite.h"
#include "engine/render/WorldList.h"
#include "engine/scene/Node.h"
#include "game/rhythm/lanes/LaneLayout.h"

namespace qv::Tessaline {
namespace {

/// How far a billboard travels while it grows.
constexpr float kGrowingLength = 0.9f;

constexpr GradientStop kNeonStops[] = {{0, 0},     {0.25f, 0.1f},  {0.43f, 0.42f}, {0.46f, 1},
                                       {0.54f, 1}, {0.57f, 0.42f}, {0.75f, 0.1f},  {1, 0}};
constexpr GradientStop kLaneStops[] = {{0, 0}, {0.14f, 1}, {0.5f, 0.4f}, {1, 0}};

/// Where the lanes end on one of a node's own axes.
float FarEndOn(const Mat4& world, int axis) { return (lane::kFarEnd - world[3].z) / world[axis].z; }

template <class Renderer>
SpriteRenderer& Add(Node& parent, std::string name, const Decal& decal) {
  Node& node = *parent.AddChild(std::move(name));
  node.SetLocalPosition(decal.at);
  SpriteRenderer& renderer = *node.Add<Renderer>(Sprite::Find(decal.sprite), decal.size);
  renderer.gradient = decal.gradient;
  renderer.color = decal.color;
  renderer.sortingOrder = decal.order;
  renderer.additive = decal.additive;
  renderer.billboard = decal.billboard;
  renderer.ignoresDepth = true;
  return renderer;
}

}  // namespace

const Gradient kNeonGradient{kNeonStops, 0};
const Gradient kLaneGradient{kLaneStops, 1};

void LaneSprite::Draw(WorldList& list) const {
  const Mat4& world = GetNode()->WorldMatrix();
  const Rect whole{-pivot * size, (1.0f - pivot) * size};
  WorldQuad quad{.origin = world[3], .right = world[0], .up = world[1], .color = color};
  Rect shown = whole;
  if (billboard) {
    // At z 8.05 this is (8.5 - 8.05) / 0.9, half the full size; at the far end or behind it, it is
    // 0 and nothing is left to draw.
    const float growth = Clamp01((lane::kFarEnd - quad.origin.z) / kGrowingLength);
    quad.right = list.Right() * glm::length(quad.right);
    quad.up = list.Up() * glm::length(quad.up);
    shown = {whole.min * growth, whole.max * growth};
  } else {
    shown.max.y = std::min(whole.max.y, FarEndOn(world, 1));
    // The picture's part shrinks with the quad, so the picture is cut and not squeezed. Unscaled
    // at z 8.4, a centred tile 0.62 long shows from -0.31 to 0.1, which is 0.41 / 0.62 or about
    // 66% of it.
    quad.part.max.y = InverseLerp(whole.min.y, whole.max.y, shown.max.y);
  }
  if (shown.IsEmpty()) return;
  quad.corners = Corners(shown);
  list.BeginQuads(sprite, additive, quad.origin);
  list.AddQuad(quad);
}

void LaneMesh::Draw(WorldList& list) const {
  const Mat4& world = GetNode()->WorldMatrix();
  const float farEnd = FarEndOn(world, 0);
  static Mesh shown;
  // The clamping works on a copy, so `mesh` keeps its shape. The static copy lasts only until the
  // next LaneMesh is drawn.
  shown = *mesh;
  bool isInView = false;
  for (MeshVertex& vertex : shown.vertices) {
    float& x = vertex.position.x;
    // Each half moves out by half the stretch, so the ends keep their shape; what would pass the
    // far end is flattened onto it. If every vertex lands there, nothing is drawn.
    x = std::min(x + glm::sign(x) * stretch.x / 2, farEnd);
    isInView |= x < farEnd;
  }
  if (!isInView) return;
  list.AddMesh({.mesh = shown, .materials = materials, .transform = world, .color = color, .texture = textureOverride});
}

Node& AddUpright(Node& parent, std::string name) {
  Node& node = *parent.AddChild(std::move(name));
  // Turned so, the child's x points along the lane's -y, to the right, and its y along the lane's
  // +x.
  node.SetLocalEuler({0, 0, -90});
  return node;
}

SpriteRenderer& AddDecal(Node& parent, std::string name, const Decal& decal) {
  return Add<SpriteRenderer>(parent, std::move(name), decal);
}

SpriteRenderer& AddNoteDecal(Node& parent, std::string name, const Decal& decal) {
  return Add<LaneSprite>(parent, std::move(name), decal);
}

SpriteRenderer& AddCrossLine(Node& parent, std::string name, Decal decal) {
  decal.gradient = &kNeonGradient;
  // The glow fades along the sprite's own x, so the breadth goes there: {2.55, 0.3} becomes {0.3,
  // 2.55}. The quarter turn below then lays the length across the lanes again.
  decal.size = {decal.size.y, decal.size.x};
  decal.additive = true;
  SpriteRenderer& line = AddDecal(parent, std::move(name), decal);
  line.GetNode()->SetLocalEuler({0, 0, 90});
  return line;
}

}  // namespace qv::Tessaline
