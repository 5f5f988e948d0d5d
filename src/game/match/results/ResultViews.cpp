/*
 * Supplies the building blocks of the result screens: the page with its curtain call and confetti,
 * the headline, song strip, prizes, medal, note counts and ad offers. ResultPage is the frame, and
 * the others return parts to place in it. Nodes are bound to fields of the screen or to label
 * lists, through which their contents are set later.
 */
#include "game/match/results/ResultViews.h"

#include <algorithm>
#include <array>

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/View3D.h"
#include "game/match/results/CurtainCall.h"
#include "game/match/results/RewardedResultScreen.h"
#include "game/shop/tickets/AdTicketOfferItem.h"
#include "game/shop/tickets/AdTicketRewardButton.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

struct Grade {
  const char* name;
  Color color;
};

// Ordered for display, best first. The number of entries also sets how many labels CountCells
// makes.
constexpr std::array kGrades{Grade{"PERFECT", palette::kGold}, Grade{"GREAT", palette::kGreen},
                             Grade{"COOL", palette::kCyan}, Grade{"MISS", palette::kRed}};
constexpr float kHeadlineHeight = 160;
constexpr int kAboveBackdrop = 1;
constexpr float kMedalDelay = 0.7f;
constexpr float kTileDelay = 0.12f;

/// The best grade is shown first, but comes last in `labels`.
template <class Cell>
NodeSpecs CountCells(std::vector<Ref<Label>>& labels, float size, Cell cell) {
  // Sized before any cell is bound to an element, since growing the vector later could move its
  // elements.
  labels.resize(kGrades.size());
  return Times(Count(kGrades), [&](int index) {
    const Grade& grade = kGrades[index];
    // With four grades, PERFECT at index 0 takes labels[3] and MISS at index 3 takes labels[0],
    // which fits counts listed from Miss to Perfect.
    return cell(Caption(grade.name, text_size::kSmallest).Tint(grade.color),
                Caption({}, size).Into(labels[labels.size() - 1 - index]), index);
  });
}

NodeSpec CurtainCallView(CurtainCall& call) {
  const NodeSpec floor = Group({Skin("stage_floor")}).Size(1060, 200).At(anchor::kBottom, {0, -16});
  // CurtainCall::Show later switches the rays by mood and gives the view its camera.
  return Group({Rays(900).Into(call.goRays), floor, NodeSpec().With<View3D>().Stretch().Into(call.view)})
      .Size(Screen::kWidth, 620);
}

}  // namespace

NodeSpec ResultPage(ResultScreen& ui, NodeSpecs headline, NodeSpecs content) {
  // The dancers sit a third of the headline's height below the centre, 160 / 3 or about 53, which
  // keeps them clearer of the words at the top.
  const NodeSpec top =
      Group({Embed(CurtainCallView).At(anchor::kCenter, {0, -kHeadlineHeight / 3}).Into(ui.curtainCall)})
          .Children(std::move(headline));
  // Added as the last child and then moved to index 1; left at the end, it would come after the
  // content.
  const NodeSpec confetti =
      Group({Confetti()}).Stretch().Into(ui.goConfiti).Do([](Node& node) { node.SetSiblingIndex(kAboveBackdrop); });
  // The stage becomes the first row and grows, taking the height that the rest of the content
  // leaves.
  content.insert(content.begin(), NodeSpec(top).FillWidth().Grow());
  return Page(std::move(content), Scenery::Stage).Into(ui.imgBackdrop).Child(confetti);
}

NodeSpec Headline(std::string text, Hue hue) {
  return Stack({PopsIn(Shout(std::move(text), hue, 132), 0.1f, 2.2f)})
      .Size(metrics::kPageWidth, kHeadlineHeight)
      .At(anchor::kTop);
}

NodeSpec SongStrip(ResultScreen& ui, NodeSpecs prizes) {
  return ListRow({Thumbnail(Picture().Into(ui.imgSong), 112),
                  RowText(Caption().Into(ui.txtNameSong), {Subtitle().Into(ui.txtArtist)})})
      .Children(std::move(prizes));
}

NodeSpec Prize(Artwork picture, Ref<Label>& amount, float delay) {
  return PopsIn(Amount(std::move(picture), Figure().Into(amount), 52), delay);
}

NodeSpec RankMedal(Artwork medal, float side) {
  // The glow is wider than the medal, 238 for a side of 140, while the stack keeps the medal's own
  // size in the layout.
  return Stack({Glow(side * 1.7f, palette::kPurple), FadesIn(PopsIn(medal.Sized(side), kMedalDelay, 3), kMedalDelay),
                Sparkles(Vec2(side))})
      .Size(side);
}

NodeSpec CountTiles(std::vector<Ref<Label>>& labels) {
  return Row(CountCells(labels, text_size::kHeading,
                        [](NodeSpec name, NodeSpec count, int index) {
                          const NodeSpec tile = Well({name, count}).Gap(0).Padding(0, metrics::kSmallGap).Grow();
                          // The tiles come in one by one, PERFECT with a delay of 0.12 and MISS
                          // with 0.48, ahead of the medal's 0.7.
                          return PopsIn(tile, kTileDelay * static_cast<float>(index + 1));
                        }))
      .Gap(metrics::kSmallGap)
      .FillWidth();
}

NodeSpec CountTable(std::vector<Ref<Label>>& labels) {
  return Grid(2, CountCells(labels, text_size::kCaption,
                            [](NodeSpec name, NodeSpec count, int index) {
                              // The width goes by column: PERFECT and COOL, at even indexes, get
                              // 205, and GREAT and MISS get 175.
                              return Row({name, Spacer(), count}).Width(index % 2 == 0 ? 205 : 175);
                            }))
      .Gap(8, metrics::kSmallGap)
      .Align(Alignment::End);
}

NodeSpec DoubleCoinsButton(RewardedResultScreen& ui) {
  return AdButton("Coins x2", ButtonSize::Large).Child(AdTicketBadge()).Named("DoubleCoins").Into(ui.goBtnX2Coin);
}

// Starts hidden and is reached through shopAdTicketItem when it is to be shown.
NodeSpec TicketOffer(RewardedResultScreen& ui) { return Embed(AdTicketOfferView).Into(ui.shopAdTicketItem).Hidden(); }

}  // namespace qv
