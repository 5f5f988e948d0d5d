/*
 * Dresses a character by choosing among meshes and materials that are already in its lists; it
 * creates neither meshes nor dyes. OnSetup takes the ids from the card's model and passes each
 * kind to its own update method. Those first show the matching meshes and hide the others, then
 * give materials to the mesh that ShowMatching returns. A kind without a match ends up hidden, and
 * its materials are left alone.
 */
#include "game/cast/CharacterOutfit.h"

#include "engine/core/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigCharacterModel.h"

namespace qv {
namespace {

enum class Match { WholeName, PartOfName };

/// Returns the last mesh shown, or null.
MeshRenderer* ShowMatching(const CharacterOutfit::Meshes& meshes, std::string_view id) {
  MeshRenderer* chosen = nullptr;
  for (MeshRenderer* mesh : meshes) {
    if (!mesh) continue;
    // The id may stand anywhere in the name, so "hair_1" also shows a mesh called "hair_10". Ids
    // should not be parts of one another.
    const bool matches = Contains(mesh->GetNode()->name, id);
    mesh->SetActive(matches);
    if (matches) chosen = mesh;
  }
  return chosen;
}

void SetFirstMaterial(MeshRenderer* mesh, const std::vector<Material>& materials, std::string_view id, Match match) {
  if (!mesh) return;
  for (const Material& material : materials) {
    // There is no break, so the last material that matches wins. If none does, the mesh keeps what
    // it had.
    if (match == Match::WholeName ? material.name != id : !Contains(material.name, id)) continue;
    // Makes the first slot when the mesh has none; further slots stay as they are.
    if (mesh->materials.empty()) mesh->materials.emplace_back();
    mesh->materials.front() = material;
  }
}

void SetMaterials(MeshRenderer* mesh, const std::vector<Material>& materials, const std::vector<std::string>& ids) {
  if (!mesh) return;
  // Emptied first, so that dressing again replaces the old materials. If no id matches, the mesh
  // is left with none.
  mesh->materials.clear();
  // The ids form the outer loop, so the slots follow their order: ids a, b over materials b, a
  // give a, b. One id can fill several slots when several names contain it.
  for (const std::string& id : ids) {
    for (const Material& material : materials) {
      if (Contains(material.name, id)) mesh->materials.push_back(material);
    }
  }
}

}  // namespace

void CharacterOutfit::OnSetup(std::string_view idCard) {
  const CharacterModelData& model = ConfigCharacterModel::Instance()->GetCharacterModelDataByID(idCard);
  UpdateOutfit(model.idCostume, model.idMatCostume);
  UpdateHair(model.idHair, model.lsIdMatHair());
  UpdateFontHair(model.idFontHair, model.lsIdMatFontHair());
  UpdateAccessory(model.idAccessory, model.idMatAccessory);
  UpdateSecondAccessory(model.idSecondAccessory, model.idMatSecondAccessory);
  UpdateFace(model.idFace);

  const CardCharacterData& card = ConfigCharacterData::Instance()->GetCardCharacterDataById(idCard);
  // Relies on the enum rising with rarity. A lesser card turns the trails off again, so a
  // character can be redressed from any card to any other.
  EnableTrail(ConfigCharacterData::GetRarity(card.rarity) >= CharacterRarity::Epic);
}

void CharacterOutfit::EnableTrail(bool isEnable) {
  for (Node* trail : lsGoTrails) {
    if (trail) trail->SetActive(isEnable);
  }
}

void CharacterOutfit::UpdateOutfit(std::string_view idMesh, std::string_view idMat) {
  SetFirstMaterial(ShowMatching(lsMeshCostumes, idMesh), lsMaterialCostumes, idMat, Match::WholeName);
}

void CharacterOutfit::UpdateHair(std::string_view idMesh, const std::vector<std::string>& lsIdMats) {
  SetMaterials(ShowMatching(lsMeshHairs, idMesh), lsMaterialHairs, lsIdMats);
}

void CharacterOutfit::UpdateFontHair(std::string_view idMesh, const std::vector<std::string>& lsIdMats) {
  SetMaterials(ShowMatching(lsMeshHairFonts, idMesh), lsMaterialFontHairs, lsIdMats);
}

void CharacterOutfit::UpdateAccessory(std::string_view idMesh, std::string_view idMat) {
  SetFirstMaterial(ShowMatching(lsMeshAccessories, idMesh), lsMaterialAccessories, idMat, Match::PartOfName);
}

void CharacterOutfit::UpdateSecondAccessory(std::string_view idMesh, std::string_view idMat) {
  SetFirstMaterial(ShowMatching(lsMeshSecondAccessories, idMesh), lsMaterialSecondAccessories, idMat, Match::WholeName);
}

// Faces take no material here, so the mesh keeps the one it was made with.
void CharacterOutfit::UpdateFace(std::string_view idMesh) { ShowMatching(lsMeshFaces, idMesh); }

}  // namespace qv
