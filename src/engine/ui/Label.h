#pragma once

#include <optional>
#include <string>

#include "engine/render/Text.h"
#include "engine/ui/Graphic.h"

namespace qv {

/// Text, which wraps to the width that it gets.
class Label : public Graphic {
 public:
  /// When set, each line shades from `color` at its top to this at its foot.
  std::optional<Color> bottomColor;
  Color outlineColor = kBlack;
  float outlineWidth = 0;
  /// Repeats the outline this far away.
  Vec2 shadowOffset{0, 0};
  /// Shifts the letters inside the rectangle.
  Vec2 textOffset{0, 0};

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  const TextStyle& Style() const { return style_; }
  /// Size, alignment, wrapping and shrinking; the text is laid out again.
  TextStyle& EditStyle();

  /// The width of the text when nothing wraps or shrinks it.
  float PreferredWidth() const;
  /// The lines as they lie in the node's rectangle.
  const TextLayout& Lines() const;
  /// Around the letters that `Draw` paints in `rect`, in the same space.
  Rect InkIn(const Rect& rect) const;

  void Draw(DrawList& list, const Rect& rect, Shade shade) const override;
  std::optional<float> ContentWidth(std::optional<float> height) const override;
  std::optional<float> ContentHeight(float width) const override;
  bool CanShrink() const override { return true; }

 private:
  const TextLayout& LinesIn(Vec2 box) const;
  void Forget();

  std::string text_;
  TextStyle style_;

  // Kept until the text, the style or the room changes.
  mutable std::optional<float> naturalWidth_;
  mutable std::optional<Vec2> wrappedSize_;
  mutable std::optional<Vec2> linesBox_;
  mutable TextLayout lines_;
};

}  // namespace qv
