#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

class DrawList;
struct Glyph;

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

/// Everything that decides where the letters go.
struct TextStyle {
  /// The height of an em, in canvas units.
  float size = 36;
  /// When above 0, the text shrinks as far as this size to fit its box.
  float minSize = 0;
  TextAlign align = TextAlign::Center;
  TextVAlign verticalAlign = TextVAlign::Middle;
  bool wrap = true;
  /// Ends what still does not fit in "…"; otherwise it overflows the box.
  bool ellipsis = false;
  /// Reads `<color=#rrggbb>`, `<b>` and `<br>`; tags may stay unclosed. Anything else in angle brackets is text.
  bool markup = true;
  bool bold = false;
  float lineSpacing = 1;

  bool operator==(const TextStyle&) const = default;
};

/// Everything that decides how they are painted; changing it needs no new layout.
struct TextPaint {
  /// Its alpha also fades the outline and the stretches coloured by markup.
  Color color = kWhite;
  /// When set, each line shades from `color` at its top to this at its foot.
  std::optional<Color> bottomColor;
  Color outlineColor = kBlack;
  /// In canvas units, outside the letters; at most about a fifth of the size.
  float outlineWidth = 0;
  /// Repeats the outline this far away, as a hard shadow.
  Vec2 shadowOffset{0, 0};
};

/// A UTF-8 text broken into lines inside a box whose bottom left is (0, 0). Laying out needs no GL context.
class TextLayout {
 public:
  /// For a side of the box that sets no limit. The box is then as large as the text on that side.
  static constexpr float kUnbounded = 1e9f;

  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {kUnbounded, kUnbounded});

  /// The room that the lines take.
  Vec2 Size() const { return size_; }
  /// After shrinking.
  float FontSize() const { return fontSize_; }
  float LineHeight() const { return lineHeight_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  /// False when the text overflows its box or was cut short.
  bool Fits() const { return fits_; }
  /// When it was cut short to fit its box, and ends in "…" where letters or lines are left out; what shows, some of
  /// its letters at least, then lies within the box.
  bool IsShortened() const { return shortened_; }
  /// Around the letters as they are painted, without outlines, in the box's space; empty for a text with none.
  Rect Ink() const;

  /// A rectangle of no width and one line's height, before the character at that byte offset of the text.
  Rect Caret(std::size_t offset) const;
  /// The byte offset of the caret position nearest to the point.
  std::size_t OffsetAt(Vec2 point) const;

  /// `origin` is where the box's bottom left goes.
  void Draw(DrawList& list, Vec2 origin, const TextPaint& paint) const;

 private:
  struct Letter {
    const Glyph* glyph = nullptr;
    float x = 0;
    std::size_t offset = 0;
    std::optional<Color> color;
    bool bold = false;
  };
  struct Line {
    std::vector<Letter> letters;
    float baseline = 0;
    float endX = 0;
    std::size_t endOffset = 0;
  };

  Rect CaretOn(const Line& line, float x) const;
  template <class Colors>
  void DrawLayer(DrawList& list, Vec2 origin, float grow, Colors colorsOf) const;

  std::vector<Line> lines_;
  Vec2 size_{0, 0};
  float fontSize_ = 0;
  float lineHeight_ = 0;
  bool fits_ = true;
  bool shortened_ = false;
};

/// The text as it reads on screen: without tags, and with a line break for each `<br>`.
std::string StripTags(std::string_view text);

}  // namespace qv
