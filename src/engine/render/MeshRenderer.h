#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/WorldRenderer.h"

namespace qv {

class MeshRenderer : public WorldRenderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, Material material) : mesh(std::move(mesh)), materials{std::move(material)} {}

  MeshPtr mesh;
  /// When set, it is drawn instead while one of the node's units takes more than `closeUpShare` of the picture's
  /// height.
  MeshPtr closeUpMesh;
  float closeUpShare = 0.17f;
  /// One for each slot of the mesh; the last serves any slots beyond it.
  std::vector<Material> materials;
  /// Multiplies the materials' colours. With an alpha below 1, opaque materials turn transparent.
  Color color = kWhite;
  /// When set, it replaces the materials' textures.
  TextureRegion textureOverride;
  /// For a jointed mesh: a matrix for each joint, into the node's space. Several renderers can share one pose.
  std::shared_ptr<const std::vector<Mat4>> pose;
  /// Lengthens the mesh by this much about its origin: the two halves move apart, so the middle stretches and the caps
  /// keep their shape.
  Vec3 stretch{0, 0, 0};

  /// Stretches the mesh to `factors` times its own size.
  void SetSlicedSize(Vec3 factors);

  void Draw(WorldList& list) const override;
};

}  // namespace qv
