#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace qv {

class MeshRenderer;

/// Where a dancer stands; the rotation is in degrees.
struct PositionCharacter {
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};
};

/// Dresses a character for one of its cards. Meshes go by their nodes' names: of each kind, those whose name contains
/// the id are shown, and the last of them takes the materials.
class CharacterOutfit : public Component {
 public:
  using Meshes = std::vector<Ref<MeshRenderer>>;

  Meshes lsMeshCostumes;
  std::vector<Material> lsMaterialCostumes;
  Meshes lsMeshHairs;
  std::vector<Material> lsMaterialHairs;
  Meshes lsMeshHairFonts;
  std::vector<Material> lsMaterialFontHairs;
  Meshes lsMeshAccessories;
  std::vector<Material> lsMaterialAccessories;
  Meshes lsMeshSecondAccessories;
  std::vector<Material> lsMaterialSecondAccessories;
  Meshes lsMeshFaces;
  std::vector<Ref<Node>> lsGoTrails;

  /// Epic and Legendary cards also get their trails.
  void OnSetup(std::string_view idCard);
  void EnableTrail(bool isEnable);

  // The costume and the second accessory want a material's whole name; the others, a part of it.
  void UpdateOutfit(std::string_view idMesh, std::string_view idMat);
  void UpdateHair(std::string_view idMesh, const std::vector<std::string>& lsIdMats);
  void UpdateFontHair(std::string_view idMesh, const std::vector<std::string>& lsIdMats);
  void UpdateAccessory(std::string_view idMesh, std::string_view idMat);
  void UpdateSecondAccessory(std::string_view idMesh, std::string_view idMat);
  void UpdateFace(std::string_view idMesh);
};

}  // namespace qv
