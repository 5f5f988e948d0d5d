#include "engine/ui/Label.h"
#include "game/shop/waiting/UIPurchase.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kMarkSide = 260;
constexpr float kSpinnerSide = 480;
/// A shade behind the words, so that nothing of the screen under them, dimmed as it is, reads as part of them.
constexpr float kHushSide = 1500;

NodeSpec State(NodeSpec mark, NodeSpecs words) {
  NodeSpecs column{std::move(mark)};
  for (NodeSpec& text : words) column.push_back(Outlined(std::move(text)));
  return PopsIn(Stack({Glow(kHushSide, palette::kInk), Column(std::move(column)).Gap(metrics::kLargeGap)}), 0, 0.7f);
}

}  // namespace

NodeSpec PurchaseView(UIPurchase& ui) {
  return Showcase({
      State(Stack({Glow(720, palette::kPurple), Spinner(kSpinnerSide), Floating(Icon("icon_shop", 220))}),
            {LoadingCaption(ui.txtLoading, ui.txtLoadingDots, text_size::kTitle)})
          .Into(ui.goLoading),
      State(Radiant(Icon("icon_check", kMarkSide), 720, palette::kGreen).Child(StarBurst()),
            {Title("Purchase complete")})
          .Into(ui.goSuccess),
      State(Stack({Glow(560, palette::kRed), Icon("icon_warning", kMarkSide)}),
            {Title("Purchase failed"), Hint("You have not been charged.")})
          .Into(ui.goFail),
      // The player's own no: calm, with no alarm.
      State(Stack({Glow(560, palette::kPurple), Icon("icon_shop", kMarkSide)}),
            {Title("Purchase cancelled"), Hint("You have not been charged.")})
          .Into(ui.goCancelled),
  });
}

}  // namespace qv
