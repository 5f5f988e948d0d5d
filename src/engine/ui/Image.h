#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace qv {

struct Sprite;

/// Which part of a partly filled image shows: from the left, the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite, sliced if it has borders, or without one a flat colour.
class Image : public Graphic {
 public:
  /// When set, it shades from `color` at the top to this at the bottom.
  std::optional<Color> bottomColor;
  bool grey = false;
  bool additive = false;
  /// Fits an unsliced sprite into the rectangle instead of stretching it.
  bool preserveAspect = false;
  /// Off, an image without a sprite shows nothing.
  bool solidWithoutSprite = true;
  /// Scales a sliced sprite's borders.
  float borderScale = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Fills from the right, from the top, or anticlockwise.
  bool fillReversed = false;

  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite);
  void SetSprite(std::string_view name);
  /// Gives the node the sprite's own size.
  void SetNativeSize();

  float FillAmount() const { return fillAmount_; }
  /// Held between 0 and 1.
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  bool IsSliced() const;
  /// Where the picture lies in `rect`, which it leaves partly bare when it keeps its shape.
  Rect Fitted(const Rect& rect) const;

  void Draw(DrawList& list, const Rect& rect, Shade shade) const override;
  std::optional<float> ContentWidth(std::optional<float> height) const override;
  std::optional<float> ContentHeight(float width) const override;

 private:
  Rect FilledPart(const Rect& rect, float amount) const;
  /// How much of the length along the fill a sliced sprite's two borders take.
  float EndsShare(const Rect& rect) const;

  const Sprite* sprite_ = nullptr;
  float fillAmount_ = 1;
};

}  // namespace qv
