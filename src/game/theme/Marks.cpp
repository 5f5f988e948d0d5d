/*
 * Builds the small pieces that sit on panels and buttons: icons, currency pills, tags, badges and
 * progress bars. Callers pass an `Artwork` and a `Wording`, and each piece decides their size.
 * Backgrounds are skins placed first among the children, so the content is drawn over them. The
 * bars rely on one shared name for their fill, by which a slider finds it later.
 */
#include "game/theme/Marks.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/theme/Motions.h"

namespace qv {
namespace {

constexpr float kIconPerTextSize = 1.5f;
constexpr float kPillHeight = 72;
constexpr float kPillIcon = 88;
constexpr float kPillPlus = 60;
constexpr float kTagHeight = 56;
constexpr float kBadgeSide = 48;
constexpr Vec2 kBadgeOverhang{10, 10};
constexpr float kBarHeight = 48;
constexpr float kBarRim = 6;
constexpr float kSpinnerDegreesPerSecond = 300;
constexpr auto kFillName = "Fill";

/// The picture overhangs the pill's left end, and the whole is tall enough to be touched.
NodeSpec Pill(const Artwork& picture, const Wording& figure, NodeSpec end) {
  // The skin starts 22 units in, a quarter of the icon, which makes the overhang. Insets of 12
  // above and below leave a pill of 72 within the 96 units that can be touched.
  return Row({Skin("pill_inset",
                   {kPillIcon / 4, (metrics::kTouch - kPillHeight) / 2, 0, (metrics::kTouch - kPillHeight) / 2}),
              picture.Sized(kPillIcon), figure.Sized(text_size::kCaption).MinSize(kPillIcon, 0), std::move(end)})
      .Justify(Alignment::Stretch)
      .Gap(4)
      .Padding({0, 0, 6, 0})
      .Height(metrics::kTouch);
}

}  // namespace

NodeSpec Icon(std::string_view sprite, float side) { return Picture(sprite).Size(side); }

NodeSpec Skin(std::string_view sprite, Insets insets) {
  // Without this the sprite would keep its proportions and leave part of its parent uncovered.
  return Picture(sprite).Stretch(insets).With<Image>([](Image& image) { image.preserveAspect = false; });
}

NodeSpec Amount(Artwork picture, Wording figure, float textSize) {
  // The icon and the gap follow the text: size 40 gives an icon of 60 and a gap of 10.
  return Row({picture.Sized(textSize * kIconPerTextSize), Outlined(figure.Sized(textSize))}).Gap(textSize / 4);
}

NodeSpec CurrencyPill(Artwork picture, Wording figure) { return Pill(picture, figure, Spacer(metrics::kSmallGap)); }

NodeSpec CurrencyPillWithPlus(Artwork picture, Wording figure) {
  const NodeSpec plus =
      Stack({Skin("round_green"), Icon("icon_plus", kPillPlus * 0.66f).Nudge({0, 2})}).Size(kPillPlus);
  // The button is the whole pill; the plus is only a picture on it.
  return Pill(picture, figure, plus).With<Button>();
}

NodeSpec TimerChip(Wording time) {
  return Row({Skin("pill_inset"), Icon("icon_clock", 48), time.Sized(text_size::kHint)})
      .Gap(8)
      .Padding({10, 0, metrics::kGap, 0})
      .Height(64);
}

NodeSpec Tag(Wording text, Hue hue) {
  return Row({Skin(HueSprite("tag", hue)), Outlined(text.Sized(text_size::kSmallest))})
      .Padding(20, 0)
      .MinSize(kTagHeight, 0)
      .Height(kTagHeight);
}

NodeSpec Badge() {
  // The pulse scales the inner icon, while the outer stack holds the place on the corner and the
  // name.
  return Stack({Pulsing(Icon("badge", kBadgeSide), 0.12f)}).At(anchor::kTopRight, kBadgeOverhang).Named("Badge");
}

NodeSpec CountBadge(Wording count) {
  return Tag(std::move(count)).At(anchor::kTopRight, kBadgeOverhang).Named("Badge");
}

NodeSpec BarFill(Color color, float amount) {
  return Picture("bar_fill").Tint(color).With<Image>([amount](Image& image) { image.SetFillAmount(amount); });
}

NodeSpec Bar(NodeSpec fill) {
  // The gloss comes after the fill to shine over it. The fill is renamed whatever it was called,
  // and the rim of 6 leaves it 36 of the bar's 48 units.
  return Stack({Skin("bar_track"), fill.Named(kFillName).Stretch(kBarRim), Skin("bar_gloss", kBarRim)})
      .Height(kBarHeight)
      .FillWidth();
}

NodeSpec Bar(NodeSpec fill, Wording text, float textSize) {
  return Bar(std::move(fill)).Child(Outlined(text.Sized(textSize)));
}

NodeSpec AsSlider(NodeSpec bar) {
  return bar.With<Slider>([](Slider& slider) {
    slider.fill = slider.GetNode()->FindDescendant(kFillName);
    // The slider takes over the amount that the bar was built with, so a fill of 0.4 stays at 0.4.
    // The bar must hold a node named "Fill" with an image, since both are used unchecked.
    slider.SetValueWithoutNotify(slider.fill->Get<Image>()->FillAmount());
    slider.SetEnabled(false);
  });
}

// At 300 degrees a second, one turn takes 1.2 seconds.
NodeSpec Spinner(float side) { return Spinning(Icon("spinner", side), kSpinnerDegreesPerSecond); }

}  // namespace qv
