/*
 * Composes the versus screen from two leaning teams that slide in from opposite sides and a clash
 * that appears between them. Team, Figures and Cards build either side, and the vectors they fill
 * are the ones UIVersus indexes by slot. Later children lie over earlier ones, so the backdrop
 * comes first and the clash last.
 */
#include "engine/ui/Label.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/CardListItem.h"
#include "game/data/save/SaveGroups.h"
#include "game/match/versus/UIVersus.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kCardWidth = 168;
constexpr float kRunUp = 900;
constexpr float kClashDelay = 0.22f;
/// The teams lean with the crack that parts them.
constexpr float kLeanDegrees = 6;

NodeSpec Figures(std::vector<Ref<Image>>& figures) {
  // The size is fixed before pictures are tied to the elements, since a later resize could move
  // them.
  figures.resize(3);
  // Slot 0 is listed last and drawn taller, so the first dancer stands in front of the other two.
  return Stack({Glow(1000, kWhite.WithAlpha(0.35f)), Picture().Height(470).Nudge({-290, -20}).Into(figures[1]),
                Picture().Height(470).Nudge({290, 20}).Into(figures[2]), Picture().Height(570).Into(figures[0])})
      .Size(metrics::kPageWidth, 500);
}

NodeSpec Cards(std::vector<Ref<CardListItem>>& cards, Hue hue) {
  // Added after the cell's own content, the backdrop has to become the first sibling to lie behind
  // the picture.
  const NodeSpec backdrop = Skin("card_face").Tint(palette::kPanel).Do([](Node& node) { node.SetAsFirstSibling(); });
  return Row(Times(kDeckSlots,
                   [&](int) {
                     return CardPictureCell(kCardWidth)
                         .Into(cards)
                         .Child(backdrop)
                         .Child(Skin("frame", -4).Tint(HueColor(hue)));
                   }))
      .Gap(20);
}

// from is the horizontal start: 900 brings the rival in from the right, -900 the player from the
// left.
NodeSpec Team(NodeSpecs content, Vec2 place, Vec2 offset, float from) {
  return SlidesIn(Column(std::move(content)).Gap(0).Rotate(kLeanDegrees).At(place, offset), {from, 0});
}

}  // namespace

NodeSpec VersusView(UIVersus& ui) {
  const NodeSpec clash = Stack({Rays(620), StarBurst(620), Shout("VS", Hue::Gold, 210).Rotate(kLeanDegrees)});
  return Group({
                   Skin("backdrop_versus").BlocksTouches(),
                   Team({Ribbon(Caption().Into(ui.txtNameTeamB), Hue::Pink), Figures(ui.lsFiguresTeamB).Nudge({0, 20}),
                         Cards(ui.lsCardsTeamB, Hue::Pink).Nudge({0, 90})},
                        anchor::kTop, {-64, -52}, kRunUp),
                   // The player's cards stand clear of the ribbon under them, whose ends rise above its box.
                   Team({Figures(ui.lsFiguresTeamA).Nudge({0, -20}), Cards(ui.lsCardsTeamA, Hue::Cyan).Nudge({0, 66}),
                         Ribbon(Caption().Into(ui.txtNameTeamA), Hue::Cyan)},
                        anchor::kBottom, {56, 52}, -kRunUp),
                   FadesIn(PopsIn(clash, kClashDelay, 3), kClashDelay),
               })
      .Stretch();
}

}  // namespace qv
