/*
 * Builds the buttons shared by the screens. Those with a coloured face and wording all end in
 * HueButton, which takes its measures from one table by size, and the round ones end in
 * IconButton. Pays and Disabled build nothing themselves: they add a step that sets up the
 * controls inside a button once its nodes exist.
 */
#include "game/theme/Buttons.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/screens/Stacking.h"

namespace qv {
namespace {

struct ButtonShape {
  Vec2 minSize;
  float textSize;
  float sidePadding;
  /// Of the corners, the gloss and the lip.
  float scale;
};

// Looked up by the value of ButtonSize, so the entries must keep the order Small, Medium, Large. A
// new size without an entry makes the lookup in ShapeOf throw.
constexpr std::array kShapes{ButtonShape{{200, 104}, 36, 28, 0.75f}, ButtonShape{{360, 140}, 48, 44, 1},
                             ButtonShape{{420, 172}, 64, 52, 1.1f}};

/// The lip and shadow under a button's face, on which its content is centred.
constexpr float kLip = 20;
// Of a round button's side.
constexpr float kRoundIcon = 0.58f;
constexpr float kRoundLift = 0.04f;
constexpr float kFeatureSide = 140;
/// Longer than the gap between the taps of a quick double tap.
constexpr float kArmingSeconds = 0.4f;

const ButtonShape& ShapeOf(ButtonSize size) { return kShapes.at(static_cast<size_t>(size)); }

}  // namespace

NodeSpec HueButton(Hue hue, Wording wording, ButtonSize size) {
  // Refers into the constant table, so the callback below can hold on to it after this function
  // has returned.
  const ButtonShape& shape = ShapeOf(size);
  // The bottom padding keeps the wording off the lip: a small button is 104 high with a lip of 20
  // * 0.75 = 15, and its wording is centred in the 89 above.
  NodeSpec button = Row({Outlined(wording.Sized(shape.textSize))})
                        .Background(HueSprite("button", hue))
                        .Padding({shape.sidePadding, 0, shape.sidePadding, kLip * shape.scale})
                        .With<Image>([&shape](Image& image) { image.borderScale = shape.scale; })
                        .MinSize(shape.minSize.x, shape.minSize.y)
                        .With<Button>();
  return button;
}

NodeSpec MainButton(Wording wording, ButtonSize size) { return HueButton(Hue::Gold, std::move(wording), size); }

NodeSpec SecondButton(Wording wording, ButtonSize size) { return HueButton(Hue::Cyan, std::move(wording), size); }

NodeSpec QuietButton(Wording wording, ButtonSize size) { return HueButton(Hue::Dark, std::move(wording), size); }

NodeSpec IconTextButton(Hue hue, Artwork icon, Wording wording, ButtonSize size) {
  return HueButton(hue, Amount(std::move(icon), std::move(wording), ShapeOf(size).textSize), size);
}

NodeSpec PriceButton(Artwork currency, Wording price, ButtonSize size) {
  return IconTextButton(Hue::Green, std::move(currency), std::move(price), size);
}

NodeSpec AdButton(Wording wording, ButtonSize size) {
  return IconTextButton(Hue::Pink, "icon_ad", std::move(wording), size);
}

NodeSpec LinkButton(Wording wording) {
  // There is no face to show where to press, so the least size keeps even a short word easy to
  // hit.
  return Row({wording.Sized(text_size::kCaption).Tint(palette::kSoft)})
      .Padding(metrics::kGap, 0)
      .MinSize(metrics::kTouch, metrics::kTouch)
      .With<Button>();
}

NodeSpec IconButton(Artwork icon, Hue hue, float side) {
  // At the default side of 104 the icon is about 60 across and sits about 4 above the middle.
  return Stack({icon.Sized(side * kRoundIcon).Nudge({0, side * kRoundLift})})
      .Background(HueSprite("round", hue))
      .Size(side)
      .With<Button>();
}

NodeSpec CloseButton() { return IconButton("icon_close", Hue::Red).With<WayOut>().Named("Close"); }

NodeSpec BackButton() { return IconButton("icon_back", Hue::Purple).With<WayOut>().Named("Back"); }

NodeSpec InfoButton() { return Stack({Icon("icon_info", 68)}).Size(metrics::kTouch).With<Button>().Named("Info"); }

NodeSpec FeatureButton(Artwork icon, Wording caption) {
  // The tile is higher than wide by the lip, 160 to 140. The icon is raised by 16 to leave the
  // lower edge to the caption.
  return Stack({Skin("panel_raised", {0, 0, 0, 14}), icon.Sized(100).Nudge({0, 16}),
                Outlined(caption.Sized(text_size::kSmallest)).At(anchor::kBottom)})
      .Size(kFeatureSide, kFeatureSide + kLip)
      .With<Button>();
}

NodeSpec Pays(NodeSpec button) {
  return button.Do([](Node& node) {
    // Goes through the children because the control may lie deeper than the node that was passed
    // in, as when a button comes wrapped in a layout.
    for (Control* part : node.GetAllInChildren<Control>(true)) SetPays(*part, true);
  });
}

// Zero takes the wait away again, so one button can change between free and paid.
void SetPays(Control& button, bool pays) { button.armingSeconds = pays ? kArmingSeconds : 0; }

NodeSpec Disabled(NodeSpec control) {
  return control.Do([](Node& node) {
    // Sets the starting state alone; later code may make the control interactable again.
    for (Control* part : node.GetAllInChildren<Control>(true)) part->interactable = false;
  });
}

}  // namespace qv
