/*
 * Registers a template for each character in the cast book and creates characters from them,
 * dressed for a given card. Building a character goes through its cards in the catalogue and adds,
 * hidden, the pieces, faces and dyes that they use, then a shadow and a trail. CharacterOutfit
 * then picks among these by name, so changing cards needs no new meshes.
 * RegisterCharacterTemplates has to run before CreateCharacter, which finds the template by its
 * path.
 */
#include "game/cast/Characters.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Lists.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "game/cast/CharacterFace.h"
#include "game/cast/CharacterOutfit.h"
#include "game/cast/Dances.h"
#include "game/cast/model/Paint.h"
#include "game/cast/model/Wardrobe.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigCharacterModel.h"

namespace qv {
namespace {

using namespace cast;

constexpr Vec2 kShadowSize{0.85f, 0.7f};
constexpr Color kShadowColor = Color::Hex(0x0a0520, 0.55f);
// Holds the shadow just above height 0, so that it does not flicker against a floor there.
constexpr float kShadowLift = 0.005f;
/// Each character blinks at a pace of its own, so that a team never blinks as one.
constexpr float kShortestBlinkPeriod = 2.6f;
// Added once for each character before it: the third blinks every 2.6 + 2 * 0.11 = 2.82 seconds.
constexpr float kBlinkPeriodStep = 0.11f;

// Used both to register and to instantiate, so that the two paths agree.
std::string PathOf(const std::string& characterID) { return "Character/" + characterID; }

ParticleSettings Sparkles() {
  return {.picture = Sprite::Find("sparkle"),
          .additive = true,
          .looping = true,
          .rate = 9,
          .shape = EmitterShape::Ring,
          .extent = {0.55f, 0, 0},
          .lifetime = {0.7f, 1.2f},
          .speed = {0.1f, 0.25f},
          .size = {0.16f, 0.3f},
          .colors = {Color::Hex(0xffd24a), Color::Hex(0xff8ac8), Color::Hex(0x7fe8ff)},
          .sizeOverLife = {0, 1, 0.7f, 0}};
}

/// Gives a character everything that any of its cards wears.
class Outfitter {
 public:
  Outfitter(Node& root, const Character& character, float blinkPeriod)
      : root_(root),
        character_(character),
        blinkPeriod_(blinkPeriod),
        animator_(*root.Add<Animator>(DancerController(DancerMedley::kDefault))),
        outfit_(*root.Add<CharacterOutfit>()) {
    // Each character gets a skeleton of its own, so that they can be posed apart.
    animator_.skeleton = std::make_shared<Skeleton>(CastBook::Instance().MakeSkeleton());
  }

  // Fills the same lists that CharacterOutfit::OnSetup searches, so a new kind of piece needs a
  // line in both. Pieces and dyes that the character already has are skipped, which lets cards
  // share them.
  void AddCard(const CharacterModelData& model) {
    AddPiece(outfit_.lsMeshCostumes, model.idCostume);
    AddDyes(outfit_.lsMaterialCostumes, {model.idMatCostume});
    AddPiece(outfit_.lsMeshHairs, model.idHair);
    AddDyes(outfit_.lsMaterialHairs, model.lsIdMatHair());
    AddPiece(outfit_.lsMeshHairFonts, model.idFontHair);
    AddDyes(outfit_.lsMaterialFontHairs, model.lsIdMatFontHair());
    AddPiece(outfit_.lsMeshAccessories, model.idAccessory);
    AddDyes(outfit_.lsMaterialAccessories, {model.idMatAccessory});
    AddPiece(outfit_.lsMeshSecondAccessories, model.idSecondAccessory);
    AddDyes(outfit_.lsMaterialSecondAccessories, {model.idMatSecondAccessory});
    AddFace(model.idFace);
  }

  void AddShadow() {
    Node* shadow = root_.AddChild("ellipse");
    shadow->SetLocalPosition({0, kShadowLift, 0});
    // A quarter turn about x lays the upright sprite flat on the ground.
    shadow->SetLocalEuler({90, 0, 0});
    shadow->Add<SpriteRenderer>(Sprite::Find("circle"), kShadowSize)->color = kShadowColor;
  }

  void AddTrail() {
    Node* trail = root_.AddChild("Trail");
    // Off until OnSetup turns it on for a card that is rare enough.
    trail->SetActive(false);
    trail->SetLocalPosition({0, kCharacterHeight / 2, 0});
    // In world space, sparkles already given off stay where they are when the character moves on.
    trail->Add<Particles>(Sparkles())->worldSpace = true;
    outfit_.lsGoTrails.emplace_back(trail);
  }

 private:
  /// Null when the character has it already.
  MeshRenderer* AddMesh(CharacterOutfit::Meshes& meshes, const std::string& name) {
    // Looks through all of the character's nodes, not one kind, so a name used for two kinds goes
    // to the first that asks for it.
    if (root_.Find(name)) return nullptr;
    Node* node = root_.AddChild(name);
    // Hidden until the outfit shows it; otherwise the pieces of all cards would be seen at once.
    node->SetActive(false);
    // Starts with the material of an empty dye, so that it has one before an outfit is chosen.
    // Faces keep it.
    MeshRenderer* renderer = node->Add<MeshRenderer>(nullptr, DyeMaterial({}, character_));
    meshes.emplace_back(renderer);
    // Lists the mesh with the animator that holds the skeleton, as each piece and face must follow
    // the same joints.
    animator_.jointedMeshes.emplace_back(renderer);
    return renderer;
  }

  void AddPiece(CharacterOutfit::Meshes& meshes, const std::string& name) {
    // A name that the book lacks adds no node, so a card without some accessory needs no special
    // case.
    MeshRenderer* renderer = Named(CastBook::Instance().pieces, name) ? AddMesh(meshes, name) : nullptr;
    if (!renderer) return;
    renderer->mesh = PieceMesh(name, Detail::Stage);
    renderer->closeUpMesh = PieceMesh(name, Detail::CloseUp);
  }

  void AddFace(const std::string& name) {
    MeshRenderer* renderer = AddMesh(outfit_.lsMeshFaces, name);
    if (!renderer) return;
    // Sets no mesh here: CharacterFace::Refresh does that from the node's name. The node is still
    // inactive, so the fields below are set before it is shown and OnEnable reads them.
    CharacterFace* face = renderer->GetNode()->Add<CharacterFace>();
    face->animator = &animator_;
    face->renderer = renderer;
    face->blinkPeriod = blinkPeriod_;
  }

  void AddDyes(std::vector<Material>& materials, const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
      const Dye* dye = Named(CastBook::Instance().dyes, name);
      // Skips names without a dye and dyes already in the list, since several cards may use the
      // same one.
      if (dye && !Named(materials, name)) materials.push_back(DyeMaterial(*dye, character_));
    }
  }

  Node& root_;
  const Character& character_;
  float blinkPeriod_;
  Animator& animator_;
  CharacterOutfit& outfit_;
};

void BuildCharacter(Node& root, const Character& character, float blinkPeriod) {
  Outfitter outfitter(root, character, blinkPeriod);
  const CardCharacterData* firstCard = nullptr;
  for (const CardCharacterData& card : ConfigCharacterData::Instance()->records) {
    if (card.characterID != character.name) continue;
    outfitter.AddCard(ConfigCharacterModel::Instance()->GetCharacterModelDataByID(card.cardID));
    // The first card in catalogue order gives the default look.
    if (!firstCard) firstCard = &card;
  }
  outfitter.AddShadow();
  outfitter.AddTrail();
  // Comes last because it picks from what the cards added and switches the trail. A character
  // without cards keeps just its shadow and a hidden trail.
  if (firstCard) root.Get<CharacterOutfit>()->OnSetup(firstCard->cardID);
}

}  // namespace

void RegisterCharacterTemplates() {
  float blinkPeriod = kShortestBlinkPeriod;
  for (const Character& character : CastBook::Instance().characters) {
    // The character is captured by reference, which holds because the book lives as long as the
    // program. The period is copied, since the loop goes on to change it.
    Templates::Register(PathOf(character.name),
                        [&character, blinkPeriod](Node& root) { BuildCharacter(root, character, blinkPeriod); });
    blinkPeriod += kBlinkPeriodStep;
  }
}

Node* CreateCharacter(std::string_view idCard, Node* parent) {
  const CardCharacterData& card = ConfigCharacterData::Instance()->GetCardCharacterDataById(idCard);
  // Uses the id of the record found, not the one passed in, so that the outfit belongs to this
  // character even when an unknown id fell back to another card.
  return Templates::Instantiate(PathOf(card.characterID), parent,
                                [&](Node& root) { root.Get<CharacterOutfit>()->OnSetup(card.cardID); });
}

}  // namespace qv
