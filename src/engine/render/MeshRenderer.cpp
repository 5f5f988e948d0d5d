/*
 * Hands a mesh to the world's list with its node's transform, choosing the close-up mesh when the
 * node looms large enough.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/WorldList.h"
#include "engine/scene/Node.h"

namespace qv {

void MeshRenderer::SetSlicedSize(Vec3 factors) {
  if (!mesh) return;
  Vec3 low{0};
  Vec3 high{0};
  for (const MeshVertex& vertex : mesh->vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // Measured from the mesh, so repeated calls do not add up: a width of 2 at factor 1.5 gives a
  // stretch of 1.
  stretch = (high - low) * (factors - 1.0f);
}

void MeshRenderer::Draw(WorldList& list) const {
  if (!mesh) return;
  const Mat4& transform = GetNode()->WorldMatrix();
  // Column 3 is the node's place; column 1's length is its unit of height in the world.
  const bool isClose = closeUpMesh && list.ShareOfPicture(transform[3], glm::length(transform[1])) > closeUpShare;
  list.AddMesh({
      .mesh = isClose ? *closeUpMesh : *mesh,
      .materials = materials,
      .transform = transform,
      .pose = pose ? std::span(*pose) : std::span<const Mat4>(),
      .stretch = stretch,
      .color = color,
      .texture = textureOverride,
  });
}

}  // namespace qv
