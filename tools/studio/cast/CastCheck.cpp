/*
 * Checks the finished cast against the card table and collects the problems without stopping at
 * the first. Each card needs a character, an outfit and three sprites; its outfit is then worn
 * piece by piece to count triangles and look up dyes. One OutfitCheck serves all the cards,
 * because it gathers the ids and looks that are compared between them, so the test for ids inside
 * other ids has to come after the loop.
 */
#include <fmt/format.h>

#include <set>

#include "engine/assets/Sprite.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "game/cast/model/Wardrobe.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigCharacterModel.h"
#include "studio/cast/Cast.h"

namespace qv::studio {
namespace {

using namespace cast;

constexpr std::string_view kNone = "none";
/// For one dancer on the stage, before its outline.
constexpr int kMostTriangles = 1400;
/// A battle's cutscene gives each of its dancers a different one.
constexpr int kFewestDances = 10;

/// Outfits find meshes and materials by a part of their names.
void CheckNoneContainsAnother(const std::set<std::string>& ids, Findings& findings) {
  // Each pair is tried both ways round, so "hair1" beside "hair10" gives one finding, for the
  // shorter. The set holds no id twice, so equal ids are one and the same.
  for (const std::string& id : ids) {
    for (const std::string& other : ids) {
      findings.Require(id == other || !Contains(other, id), fmt::format("\"{}\" is part of \"{}\"", id, other));
    }
  }
}

class OutfitCheck {
 public:
  explicit OutfitCheck(Findings& findings) : findings_(findings) {}

  void Run(const CharacterModelData& model) {
    card_ = model.idCard;
    triangles_ = FaceMesh(model.idFace, "", false, Detail::Stage)->TriangleCount();
    Require(triangles_ > 0, "has no face");
    ids_.insert(model.idFace);
    Wear(model.idCostume, {model.idMatCostume});
    Wear(model.idHair, model.lsIdMatHair());
    Wear(model.idFontHair, model.lsIdMatFontHair());
    if (model.idAccessory != kNone) Wear(model.idAccessory, {model.idMatAccessory});
    if (model.idSecondAccessory != kNone) Wear(model.idSecondAccessory, {model.idMatSecondAccessory});

    Require(triangles_ <= kMostTriangles, fmt::format("has {} triangles", triangles_));
    // The card's own id is cut from the JSON, or no two cards would compare equal. insert then
    // reports false for a look that an earlier card already has.
    Require(looks_.insert(Replace(ToJson(model), card_, "")).second, "is dressed like another card");
  }

  const std::set<std::string>& Ids() const { return ids_; }

 private:
  void Require(bool holds, std::string_view problem) { findings_.Require(holds, fmt::format("{} {}", card_, problem)); }

  void Wear(const std::string& piece, const std::vector<std::string>& dyes) {
    // A piece without triangles is taken as unknown.
    const int triangles = PieceMesh(piece, Detail::Stage)->TriangleCount();
    Require(triangles > 0, fmt::format("wears the unknown piece \"{}\"", piece));
    triangles_ += triangles;
    ids_.insert(piece);
    for (const std::string& dye : dyes) {
      Require(Named(CastBook::Instance().dyes, dye), fmt::format("wears the unknown dye \"{}\"", dye));
      ids_.insert(dye);
    }
  }

  Findings& findings_;
  // Starts with "none", so that an id containing that word is reported as well.
  std::set<std::string> ids_{std::string(kNone)};
  std::set<std::string> looks_;
  std::string card_;
  int triangles_ = 0;
};

}  // namespace

void CheckCast(const Folders&, Findings& findings) {
  const CastBook& book = CastBook::Instance();
  OutfitCheck outfits(findings);
  for (const CardCharacterData& card : ConfigCharacterData::Instance()->records) {
    findings.Require(Named(book.characters, card.characterID), card.cardID + " has no character");
    const CharacterModelData& model = ConfigCharacterModel::Instance()->GetCharacterModelDataByID(card.cardID);
    // The row's own id tells whether the look-up found this card. Without an outfit there is
    // nothing for Run to wear.
    if (findings.Require(model.idCard == card.cardID, card.cardID + " has no outfit")) outfits.Run(model);
    for (const char* kind : {"card_", "avatar_", "figure_"}) {
      findings.Require(Sprite::Exists(kind + card.cardID), fmt::format("{}{} is not drawn", kind, card.cardID));
    }
  }
  CheckNoneContainsAnother(outfits.Ids(), findings);

  findings.Require(std::ranges::count(book.moves, true, &Move::dance) >= kFewestDances, "there are too few dances");
  for (const char* move : {"idle", "talk", "win", "lose"}) {
    findings.Require(Named(book.moves, move), fmt::format("the move \"{}\" is missing", move));
  }
}

}  // namespace qv::studio
