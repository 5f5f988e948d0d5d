/*
 * Lays out one pack cell of the shop: names at the top, the floating pack in the middle, the price
 * button at the bottom. PackGachaCell embeds the layout together with its PackGachaItem, and picks
 * the colour from the pack's index.
 */
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/packs/PackGachaItem.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kWidth = 320;
/// Low enough that no sparkle rises over the names above the pack.
constexpr Vec2 kSparkleArea{240, 100};
// By pack index: 0 is cyan, 1 purple and 2 gold. A fourth pack needs a fourth hue, or at() throws.
constexpr std::array kHues{Hue::Cyan, Hue::Purple, Hue::Gold};

NodeSpec PackGachaItemView(PackGachaItem& item, Hue hue) {
  // Starts hidden; ShowOwnedPacks activates goOpen and writes the badge's count when the player
  // holds such a pack.
  const NodeSpec open = IconTextButton(Hue::Pink, Picture().Into(item.imgIconPack), "Open", ButtonSize::Small)
                            .Child(CountBadge(Caption().Into(item.txtNumber)).At(anchor::kTopRight, {14, 34}))
                            .At(anchor::kBottom)
                            .Named("Open")
                            .OnClick(item, &PackGachaItem::OnOpenClicked)
                            .Into(item.goOpen)
                            .Hidden();
  const NodeSpec pack =
      Stack({Glow(400, kWhite.WithAlpha(0.7f)), Floating(Picture().Size(CardSize(162)).Into(item.imgPack), 6),
             Sparkles(kSparkleArea), open});
  // The price is one label bound to two fields: txtGem sets its text and txtBtnBuy its colour. The
  // banner and the price button share a handler, so a tap beside the button also opens the
  // confirmation and doesn't spend gems at once.
  return Banner(hue,
                {
                    Caption().Into(item.txtPackName).FillWidth(),
                    Caption({}, text_size::kSmallest).Into(item.txtArena).FillWidth(),
                    NodeSpec(pack).Height(236).FillWidth(),
                    PriceButton("gem", Caption().Into(item.txtGem).Into(item.txtBtnBuy), ButtonSize::Small)
                        .FillWidth()
                        .Named("Buy")
                        .OnClick(item, &PackGachaItem::OnShowPackInfoClicked)
                        .Into(item.btnBuyPack),
                })
      .Gap(4)
      .Padding({20, 24, 20, 32})
      .Width(kWidth)
      .OnClick(item, &PackGachaItem::OnShowPackInfoClicked);
}

}  // namespace

// The name carries the index, as in "Pack 0", which tells the cells apart in the node tree.
NodeSpec PackGachaCell(int indexPack) {
  return Embed(PackGachaItemView, kHues.at(indexPack)).Named("Pack " + std::to_string(indexPack));
}

}  // namespace qv
