#pragma once

#include <string_view>

#include "game/theme/Labels.h"

namespace qv {

/// What a piece of the kit shows: a sprite's name, or a picture that the screen keeps (`Picture().Into(ui.imgItem)`).
/// The piece gives it its size.
class Artwork {
 public:
  Artwork(const char* sprite) : spec_(Picture(sprite)) {}
  Artwork(const std::string& sprite) : spec_(Picture(sprite)) {}
  Artwork(NodeSpec picture) : spec_(std::move(picture)) {}

  NodeSpec Sized(float side) const { return NodeSpec(spec_).Size(side); }

 private:
  NodeSpec spec_;
};

/// A picture fitted into a square.
NodeSpec Icon(std::string_view sprite = {}, float side = 64);
/// A sprite stretched over its parent, letting touches through.
NodeSpec Skin(std::string_view sprite, Insets insets = {});

/// A picture with a figure beside it: `Amount("coin", "250")`.
NodeSpec Amount(Artwork picture, Wording figure, float textSize = text_size::kBody);
/// The same on a dark pill, as in the top bar; `WithPlus` ends in a green plus and is a button.
NodeSpec CurrencyPill(Artwork picture, Wording figure);
NodeSpec CurrencyPillWithPlus(Artwork picture, Wording figure);
/// A clock and the time left.
NodeSpec TimerChip(Wording time);
/// A small coloured pill: "NEW", "-50%", "Epic".
NodeSpec Tag(Wording text, Hue hue = Hue::Red);
/// A pulsing red dot on its parent's top right corner.
NodeSpec Badge();
NodeSpec CountBadge(Wording count);

/// The part of a bar that `Image::SetFillAmount` fills and `Image::color` colours.
NodeSpec BarFill(Color color = palette::kGold, float amount = 0);
/// A progress bar as wide as its parent, unless it is given a width.
NodeSpec Bar(NodeSpec fill = BarFill());
NodeSpec Bar(NodeSpec fill, Wording text, float textSize = text_size::kSmallest);
/// Lets a screen drive the bar through a `Slider`, which takes no touches: `AsSlider(Bar()).Into(ui.sliderProgress)`.
NodeSpec AsSlider(NodeSpec bar);

NodeSpec Spinner(float side = 140);

}  // namespace qv
