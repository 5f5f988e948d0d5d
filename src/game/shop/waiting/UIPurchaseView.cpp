#include "engine/ui/Label.h"
#include "game/shop/waiting/UIPurchase.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kMarkSide = 260;
constexpr float kSpinnerSide = 480;

NodeSpec State(NodeSpec mark, NodeSpec text) {
  return PopsIn(Column({std::move(mark), Outlined(std::move(text))}).Gap(metrics::kLargeGap), 0, 0.7f);
}

}  // namespace

NodeSpec PurchaseView(UIPurchase& ui) {
  return Showcase({
      State(Stack({Glow(720, palette::kPurple), Spinner(kSpinnerSide), Floating(Icon("icon_shop", 220))}),
            Title().Into(ui.txtLoading))
          .Into(ui.goLoading),
      State(Radiant(Icon("icon_check", kMarkSide), 720, palette::kGreen).Child(StarBurst()), Title("Purchase complete"))
          .Into(ui.goSuccess),
      State(Stack({Glow(560, palette::kRed), Icon("icon_warning", kMarkSide)}), Title("Purchase failed"))
          .Child(Hint("You have not been charged."))
          .Into(ui.goFail),
  });
}

}  // namespace qv
