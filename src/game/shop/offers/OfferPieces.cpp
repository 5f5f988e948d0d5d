#include "game/shop/offers/OfferPieces.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/ui/Label.h"
#include "game/shop/offers/OfferPopup.h"

namespace qv {
namespace {

constexpr std::array kHues{Hue::Pink, Hue::Cyan, Hue::Purple, Hue::Gold};
/// A banner's rim and lip.
constexpr Insets kStageRim{6, 6, 6, 16};
constexpr float kStageCorner = 32;
constexpr float kSloganHeight = 72;

}  // namespace

Hue OfferHue(int look) { return HasIndex(kHues, look) ? kHues[look] : kHues.front(); }

NodeSpec OfferStage(NodeSpec backdrop, float height, NodeSpecs content) {
  const NodeSpec scene = Group({Rays(metrics::kPopupWidth * 1.2f, kWhite.WithAlpha(0.55f))})
                             .Child(Sparkles({metrics::kPopupWidth, height}))
                             .Children(std::move(content))
                             .Stretch(kStageRim)
                             .Clipped(kStageCorner);
  return Group({backdrop.Stretch(), scene}).Height(height).FillWidth();
}

NodeSpec StageSlogan(Wording text) {
  return Row({Solid(palette::kInk.WithAlpha(0.72f)).Stretch(), Outlined(text.Sized(text_size::kBody))})
      .Padding(metrics::kGap, 0)
      .Height(kSloganHeight)
      .At(anchor::kBottom)
      .FillWidth();
}

NodeSpec OfferWindow(OfferPopup& ui, Wording title, Hue hue, NodeSpecs content, NodeSpec foot) {
  content.push_back(Amount("icon_clock", Figure().Into(ui.txtCountdown), text_size::kCaption));
  content.push_back(std::move(foot));
  return Popup(std::move(title), Column(std::move(content)).Gap(metrics::kGap),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick), hue);
}

NodeSpec PaidOfferWindow(PaidOfferPopup& ui, Wording title, Hue hue, NodeSpecs content) {
  const NodeSpec buy = Pays(HueButton(Hue::Green, Caption().Into(ui.txtPrice), ButtonSize::Large))
                           .Named("Buy")
                           .OnClick(ui, &PaidOfferPopup::OnPurchaseClicked);
  return OfferWindow(ui, std::move(title), hue, std::move(content), Pulsing(buy, 0.03f));
}

}  // namespace qv
