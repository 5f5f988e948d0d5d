/*
 * Tests how a character is dressed. The first test calls the update method of each slot on a small
 * hand-made character and shows that the slots match names in different ways; the second runs
 * whole cards through OnSetup on one character. Both turn the visible meshes and their materials
 * into a line of text with Worn, so a wrong or leftover mesh shows up in a plain comparison.
 */
#include "game/cast/CharacterOutfit.h"

#include "engine/core/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/cast/Characters.h"
#include "game/data/tables/ConfigCharacterModel.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

/// Each mesh that shows, with its materials: "mesh(first,second)".
std::string Worn(Node* character) {
  std::vector<std::string> worn;
  // Has no check for visibility of its own: it counts on GetAllInChildren passing over hidden
  // meshes.
  for (const MeshRenderer* mesh : character->GetAllInChildren<MeshRenderer>()) {
    std::vector<std::string> names;
    for (const Material& material : mesh->materials) names.push_back(material.name);
    worn.push_back(mesh->GetNode()->name + "(" + Join(names, ",") + ")");
  }
  return Join(worn, " ");
}

using Outfits = EngineFixture;

TEST_F(Outfits, EachSlotMatchesMeshesAndMaterialsByItsOwnRule) {
  using Outfit = CharacterOutfit;
  // For a costume, "M01" also takes in M011, the last match gets the material, and "re" is no
  // match for "red". Hair goes through the names in order and adds each material containing them:
  // "dark" gives darkred, then "red" gives red and darkred. An accessory takes the last material
  // containing "red", which is darkred, but a second accessory takes red.
  const struct {
    void (*dress)(Outfit&);
    const char* worn;
  } cases[] = {
      {[](Outfit& o) { o.UpdateOutfit("M01", "red"); }, "M01(old) M011(red)"},
      {[](Outfit& o) { o.UpdateOutfit("M02", "re"); }, "M02(old)"},
      {[](Outfit& o) { o.UpdateOutfit("", "blue"); }, "M01(old) M011(old) M02(blue)"},
      {[](Outfit& o) { o.UpdateOutfit("m02", "blue"); }, ""},
      {[](Outfit& o) { o.UpdateHair("M02", {"dark", "red"}); }, "M02(darkred,red,darkred)"},
      {[](Outfit& o) { o.UpdateFontHair("M02", {"blue", "green"}); }, "M02(blue)"},
      {[](Outfit& o) { o.UpdateAccessory("M02", "red"); }, "M02(darkred)"},
      {[](Outfit& o) { o.UpdateSecondAccessory("M02", "red"); }, "M02(red)"},
      {[](Outfit& o) { o.UpdateFace("M011"); }, "M011(old)"},
  };
  for (const auto& [dress, worn] : cases) {
    // A fresh character for each row, as dressing hides meshes and replaces materials.
    Node* root = Node::Create("Character");
    Outfit& o = *root->Add<Outfit>();
    for (const char* name : {"M01", "M011", "M02"}) {
      o.lsMeshFaces.emplace_back(root->AddChild(name)->Add<MeshRenderer>(nullptr, Material{.name = "old"}));
    }
    // The slots share the same three meshes, so a difference between rows comes from the method
    // called and not from the setup.
    o.lsMeshCostumes = o.lsMeshHairs = o.lsMeshHairFonts = o.lsMeshAccessories = o.lsMeshSecondAccessories =
        o.lsMeshFaces;
    // The order matters: red stands before darkred, which tells a rule that takes the last match
    // from one that does not.
    o.lsMaterialCostumes = o.lsMaterialHairs = o.lsMaterialFontHairs = o.lsMaterialAccessories =
        o.lsMaterialSecondAccessories = {{.name = "red"}, {.name = "darkred"}, {.name = "blue"}};
    dress(o);
    EXPECT_EQ(Worn(root), worn);
  }
}

TEST_F(Outfits, ChangingCardsLeavesNothingOfTheLastAndOnlyEpicsTrail) {
  RegisterCharacterTemplates();
  // One character wears the cards in turn, so each row starts from the clothes of the row before.
  Node* pia = Templates::Instantiate("Character/Ovy_07");
  const struct {
    const char* card;
    const char* looksLike;
    bool trails;
  } cases[] = {{"Ovy_07_SR1", "Ovy_07_SR1", true}, {"Ovy_07_R1", "Ovy_07_R1", false}, {"unknown", "Ovy_07_C1", false}};
  for (const auto& [card, looksLike, trails] : cases) {
    pia->Get<CharacterOutfit>()->OnSetup(card);
    const CharacterModelData& model = ConfigCharacterModel::Instance()->GetCharacterModelDataByID(looksLike);
    EXPECT_TRUE(Contains(Worn(pia), model.idCostume + "(" + model.idMatCostume + ")")) << card;
    EXPECT_TRUE(Contains(Worn(pia), model.idHair + "(" + model.idMatHair + ")")) << card;
    // Compared with a newly made character, which has worn nothing else, so a mesh left over from
    // the last card would show.
    EXPECT_EQ(Worn(pia), Worn(CreateCharacter(looksLike)));
    EXPECT_EQ(pia->Find("Trail")->IsActive(), trails) << card;
  }
}

}  // namespace
}  // namespace qv
