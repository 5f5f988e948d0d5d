/*
 * Lays text out on demand and keeps three results: the natural width, the height for the last
 * width, and the lines for the last box. Changes to the text or the style pass through `Forget`,
 * which drops all three. Colours, outline and offsets are read when painting, so they can change
 * without a new layout.
 */
#include "engine/ui/Label.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace qv {
namespace {

/// Keeps rounding in the layout from wrapping a line that was measured to fit.
constexpr float kSlack = 0.5f;

Color Greyed(Color color) {
  const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {light, light, light, color.a};
}

}  // namespace

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Forget();
}

// The results are dropped before the caller writes, so use the reference at once: a write after
// the next measurement would go unnoticed.
TextStyle& Label::EditStyle() {
  Forget();
  return style_;
}

float Label::PreferredWidth() const {
  if (!naturalWidth_) naturalWidth_ = std::ceil(TextLayout(text_, style_).Size().x);
  return *naturalWidth_;
}

const TextLayout& Label::Lines() const { return LinesIn(GetNode()->Rect().Size()); }

Rect Label::InkIn(const Rect& rect) const {
  const Rect ink = LinesIn(rect.Size()).Ink();
  if (ink.IsEmpty()) return ink;
  const Vec2 origin = rect.min + textOffset;
  return {origin + ink.min, origin + ink.max};
}

void Label::Draw(DrawList& list, const Rect& rect, Shade shade) const {
  if (text_.empty()) return;
  const auto shaded = [&](Color plain) { return shade.grey ? Greyed(plain) : plain; };
  const TextLayout& lines = LinesIn(rect.Size());
  // Outline and shadow follow text that was shrunk to fit: at half the style's size, an outline of
  // 4 is painted as 2.
  const float shrink = lines.FontSize() / style_.size;
  TextPaint paint{.color = shaded(color).WithAlpha(color.a * shade.alpha),
                  .outlineColor = shaded(outlineColor),
                  .outlineWidth = outlineWidth * shrink,
                  .shadowOffset = shadowOffset * shrink};
  if (bottomColor) paint.bottomColor = shaded(*bottomColor);

  const Vec2 reach = glm::max(lines.Size() - rect.Size(), 0.0f) + style_.size;
  if (list.IsVisible({rect.min - reach, rect.max + reach})) lines.Draw(list, rect.min + textOffset, paint);
}

std::optional<float> Label::ContentWidth(std::optional<float>) const { return PreferredWidth(); }

// An empty label keeps the height of a line, so that nothing jumps when its text arrives.
std::optional<float> Label::ContentHeight(float width) const {
  if (!wrappedSize_ || wrappedSize_->x != width) {
    const TextLayout lines(text_, style_, {width + kSlack, TextLayout::kUnbounded});
    wrappedSize_ = {width, std::ceil(std::max(lines.Size().y, lines.LineHeight()))};
  }
  return wrappedSize_->y;
}

const TextLayout& Label::LinesIn(Vec2 box) const {
  // An unset box differs from every box, so the first call after `Forget` lays out. A call with
  // another box overwrites the lines returned earlier.
  if (linesBox_ != box) {
    lines_ = TextLayout(text_, style_, box + kSlack);
    linesBox_ = box;
  }
  return lines_;
}

void Label::Forget() {
  naturalWidth_.reset();
  wrappedSize_.reset();
  linesBox_.reset();
  InvalidateSize();
}

}  // namespace qv
