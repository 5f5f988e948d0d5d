/*
 * Lays out marked-up text in a box and draws it from distance-field glyphs. The constructor of
 * TextLayout turns the text into cells, has Fitting pick a font size, wraps the cells into rows,
 * shortens what does not fit and fixes the place of each letter; the queries and Draw only read
 * that result. Widths are in ems until the size is known, so the same cells serve every size
 * tried. Wrapped rows are views into one vector of cells, which must stay unchanged while they are
 * in use. Heights grow upwards from the bottom of the box.
 */
#include "engine/render/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Markup.h"

namespace qv {
namespace {

// In ems. The baseline lies where it centres capitals in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.95f;
constexpr float kCapHeight = 0.7f;
/// Every stroke is thickened a little, for the game's chunky look; bold ones more.
constexpr float kWeight = 0.012f;
constexpr float kBoldWeight = 0.03f;
// Leaves 0.04 em of the field outside the thickest stroke for its soft edge.
constexpr float kMaxGrowth = Glyph::kOutside - 0.04f;

/// A text measured and then given exactly that box must still fit it.
constexpr float kSlack = 0.01f;
constexpr int kShrinkSteps = 7;
constexpr int kEveningSteps = 6;
constexpr char32_t kEllipsis = U'…';

float WeightOf(bool bold) { return bold ? kBoldWeight : kWeight; }

// One character with its glyph. A bold one advances further, by as much as its strokes are
// thickened.
struct Cell {
  MarkedCharacter character;
  const Glyph* glyph;

  float Advance() const { return glyph->advance + WeightOf(character.bold); }
  bool IsSpace() const { return character.code == U' '; }
};

using Cells = std::span<const Cell>;

std::vector<Cell> ReadCells(std::string_view text, const TextStyle& style) {
  std::vector<Cell> cells;
  for (MarkedCharacter character : ReadMarkup(text, style.markup)) {
    character.bold |= style.bold;
    // Control characters borrow the glyph of the space but keep their code, by which Wrap still
    // finds line breaks.
    cells.push_back({character, &GlyphFor(std::max(character.code, U' '))});
  }
  return cells;
}

float WidthOf(Cells cells) {
  float width = 0;
  for (const Cell& cell : cells) width += cell.Advance();
  return width;
}

Cells TrimEnd(Cells cells) {
  while (!cells.empty() && cells.back().IsSpace()) cells = cells.first(cells.size() - 1);
  return cells;
}

struct Wrapping {
  std::vector<Cells> rows;
  /// The widest row, in ems.
  float width = 0;
  bool splitsWord = false;

  void Add(Cells row) {
    rows.push_back(row);
    width = std::max(width, WidthOf(row));
  }
};

// Fills rows greedily. `wordStart` is the cell after the last space, where a row can end without
// splitting a word. With cells 1 em wide and a width of 4, "ab cd" overflows at "d", breaks before
// "c" and leaves the rows "ab" and "cd".
void WrapParagraph(Cells cells, float width, Wrapping& wrapping) {
  std::size_t start = 0;
  std::size_t wordStart = 0;
  float x = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].IsSpace()) wordStart = i + 1;
    // Spaces may hang over the edge without starting a row. `i > start` gives each row at least
    // one cell, without which a width below one letter would loop forever. The loop runs again
    // when the word carried over is itself too wide.
    while (!cells[i].IsSpace() && i > start && x + cells[i].Advance() > width) {
      const std::size_t end = wordStart > start ? wordStart : i;
      wrapping.splitsWord |= wordStart <= start;
      wrapping.Add(TrimEnd(cells.subspan(start, end - start)));
      start = end;
      // What was carried over to the new row already takes up room there.
      x = WidthOf(cells.subspan(start, i - start));
    }
    x += cells[i].Advance();
  }
  const Cells last = cells.subspan(start);
  // Spaces at the end of a paragraph count towards its width and keep their caret positions,
  // unless they are what makes it too wide.
  wrapping.Add(x > width ? TrimEnd(last) : last);
}

// Wraps each paragraph by itself. An empty one still adds an empty row, so there is at least one
// row even for an empty text.
Wrapping Wrap(Cells cells, float width) {
  Wrapping wrapping;
  while (true) {
    const auto end = std::ranges::find(cells, U'\n', [](const Cell& cell) { return cell.character.code; });
    WrapParagraph({cells.begin(), end}, width, wrapping);
    if (end == cells.end()) return wrapping;
    cells = {end + 1, cells.end()};
  }
}

/// As many rows as `wrapping` has, but as narrow as they can be, so that no word is left alone on the last.
Wrapping Evened(Cells cells, Wrapping wrapping) {
  // A single row cannot be evened, and where a word is already split, narrower rows would split
  // more.
  if (wrapping.rows.size() < 2 || wrapping.splitsWord) return wrapping;
  // Bisects between half the present width and all of it. From 10 ems it tries 7.5; if that holds
  // with a widest row of 7, it tries 6 next, otherwise 8.75.
  float tooNarrow = wrapping.width / 2;
  for (int step = 0; step < kEveningSteps; ++step) {
    const float width = (tooNarrow + wrapping.width) / 2;
    Wrapping narrower = Wrap(cells, width);
    if (narrower.splitsWord || narrower.rows.size() > wrapping.rows.size()) {
      tooNarrow = width;
    } else {
      wrapping = std::move(narrower);
    }
  }
  return wrapping;
}

/// A text in a box, to be tried at several sizes.
struct Fitting {
  Cells cells;
  const TextStyle& style;
  Vec2 box;

  float WidthInEms(float size) const { return (box.x + kSlack) / size; }
  Wrapping WrapAt(float size) const { return Wrap(cells, style.wrap ? WidthInEms(size) : TextLayout::kUnbounded); }
  // The first row takes a full line and each later one a line times the spacing: three rows at
  // size 10 and spacing 1.5 take 12 * (1 + 2 * 1.5) = 48. `rows` must not be 0, as the subtraction
  // is unsigned.
  float Height(std::size_t rows, float size) const {
    return kLineHeight * size * (1 + static_cast<float>(rows - 1) * style.lineSpacing);
  }
  bool Holds(const Wrapping& wrapping, float size) const {
    return wrapping.width <= WidthInEms(size) && Height(wrapping.rows.size(), size) <= box.y + kSlack;
  }
  bool HoldsWholeWordsAt(float size) const {
    const Wrapping wrapping = WrapAt(size);
    return !wrapping.splitsWord && Holds(wrapping, size);
  }

  // Bisects for the largest size that holds the text without splitting a word. Seven steps from 20
  // to 36 end within 16 / 128 = 0.125 of it. `minSize` itself is never tested, so it comes back
  // even if the text overflows there, and the caller has to check again.
  float BestSize() const {
    if (style.minSize <= 0 || style.minSize >= style.size || HoldsWholeWordsAt(style.size)) return style.size;
    float fits = style.minSize;
    float tooLarge = style.size;
    for (int step = 0; step < kShrinkSteps; ++step) {
      const float size = (fits + tooLarge) / 2;
      (HoldsWholeWordsAt(size) ? fits : tooLarge) = size;
    }
    return fits;
  }

  /// The rows as they are shown: those beyond the box dropped, and an ellipsis wherever something is missing.
  std::vector<std::vector<Cell>> Shown(const Wrapping& wrapping, float size) const {
    // One row stays even if the box is too low for it.
    std::size_t count = wrapping.rows.size();
    while (style.ellipsis && count > 1 && Height(count, size) > box.y + kSlack) --count;
    std::vector<std::vector<Cell>> rows;
    for (const Cells source : std::span(wrapping.rows).first(count)) {
      std::vector<Cell>& row = rows.emplace_back(source.begin(), source.end());
      // True for the last row kept when others were dropped after it; it gets an ellipsis even if
      // it is short enough itself.
      const bool hidesRows = rows.size() == count && count < wrapping.rows.size();
      if (style.ellipsis && (hidesRows || WidthOf(row) > WidthInEms(size))) EndInEllipsis(row, WidthInEms(size));
    }
    return rows;
  }

  static void EndInEllipsis(std::vector<Cell>& row, float width) {
    if (row.empty()) return;
    // Takes colour, boldness and offset from the row's last cell, so the offsets in the row still
    // ascend, as Caret's search needs.
    const Cell ellipsis{row.back().character, &GlyphFor(kEllipsis)};
    float used = WidthOf(row) + ellipsis.Advance();
    // The width is taken off before the cell is popped. Spaces go too, so that the ellipsis
    // follows a letter directly, and a very narrow row is left with the ellipsis alone.
    for (; !row.empty() && (used > width || row.back().IsSpace()); row.pop_back()) used -= row.back().Advance();
    row.push_back(ellipsis);
  }
};

/// The room left before a text on one axis; `alignment` counts halves of what is spare.
template <class Alignment>
float Indent(float box, float text, Alignment alignment) {
  // With 100 for the box and 40 for the text, the alignments give 0, 30 and 60. A text larger than
  // its box gives a negative indent and so overflows on both sides when centred.
  return (box - text) * static_cast<float>(alignment) / 2;
}

Color Faded(Color color, float alpha) { return color.WithAlpha(color.a * alpha); }

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::vector<Cell> cells = ReadCells(text, style);
  const Fitting fitting{cells, style, box};
  fontSize_ = fitting.BestSize();
  lineHeight_ = kLineHeight * fontSize_;
  Wrapping wrapping = fitting.WrapAt(fontSize_);
  if (style.wrap && style.align == TextAlign::Center) wrapping = Evened(cells, std::move(wrapping));
  // Judged before rows are dropped, so a text that was cut short counts as not fitting.
  fits_ = fitting.Holds(wrapping, fontSize_);

  const auto rows = fitting.Shown(wrapping, fontSize_);
  for (const Cells row : rows) size_.x = std::max(size_.x, WidthOf(row) * fontSize_);
  size_.y = fitting.Height(rows.size(), fontSize_);
  // More than one cell in the first row means that a letter is left beside the ellipsis.
  shortened_ = !fits_ && style.ellipsis && !rows.empty() && rows.front().size() > 1 && size_.x <= box.x + kSlack &&
               size_.y <= box.y + kSlack;
  // Comes after the fitting, which needs the unbounded sides; from here on they have nothing to
  // spare, so the text is not indented there.
  box = glm::mix(box, size_, glm::greaterThanEqual(box, Vec2{kUnbounded}));

  // Measured down from the top of the box. One line of size 20 in a box 100 high leaves 76 spare;
  // in the middle its baseline is at 100 - 38 - 19 = 43, and its capitals, 14 high, are centred on
  // 50.
  float baseline = box.y - Indent(box.y, size_.y, style.verticalAlign) - kBaseline * fontSize_;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The index of the first cell after the row. It comes from the wrapped row, as the shown one
    // is a copy that may have been shortened.
    const auto next = static_cast<std::size_t>(wrapping.rows[i].data() + wrapping.rows[i].size() - cells.data());
    Line& line = lines_.emplace_back();
    line.baseline = baseline;
    // Serves as the pen while the letters are placed and ends up behind the last one.
    line.endX = Indent(box.x, WidthOf(rows[i]) * fontSize_, style.align);
    line.endOffset = next < cells.size() ? cells[next].character.offset : text.size();
    for (const Cell& cell : rows[i]) {
      line.letters.push_back({cell.glyph, line.endX, cell.character.offset, cell.character.color, cell.character.bold});
      line.endX += cell.Advance() * fontSize_;
    }
    baseline -= lineHeight_ * style.lineSpacing;
  }
}

Rect TextLayout::Ink() const {
  // Starting from an empty rectangle instead would stretch the result to the origin.
  std::optional<Rect> ink;
  for (const Line& line : lines_) {
    for (const Letter& letter : line.letters) {
      if (!letter.glyph->field) continue;
      const Vec2 pen{letter.x, line.baseline};
      const Rect shape{pen + letter.glyph->bounds.min * fontSize_, pen + letter.glyph->bounds.max * fontSize_};
      ink = ink ? Rect{glm::min(ink->min, shape.min), glm::max(ink->max, shape.max)} : shape;
    }
  }
  return ink.value_or(Rect{});
}

Rect TextLayout::CaretOn(const Line& line, float x) const {
  const float top = line.baseline + kBaseline * fontSize_;
  return {{x, top - lineHeight_}, {x, top}};
}

// Both searches rely on ascending offsets. An offset inside a tag goes to the next letter, one
// past the last line to that line's end. Where a word is split between rows, the caret stands at
// the end of the upper one.
Rect TextLayout::Caret(std::size_t offset) const {
  if (lines_.empty()) return {};
  const auto found = std::ranges::lower_bound(lines_, offset, {}, &Line::endOffset);
  const Line& line = found != lines_.end() ? *found : lines_.back();
  const auto letter = std::ranges::lower_bound(line.letters, offset, {}, &Letter::offset);
  return CaretOn(line, letter != line.letters.end() ? letter->x : line.endX);
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
  if (lines_.empty()) return 0;
  // Picks the line whose capitals have their middle nearest to the point, so points above or below
  // the text find a line too.
  const Line& line = *std::ranges::min_element(
      lines_, {}, [&](const Line& each) { return std::abs(each.baseline + kCapHeight * fontSize_ / 2 - point.y); });
  const auto letter = std::ranges::find_if(
      line.letters, [&](const Letter& each) { return point.x < each.x + each.glyph->advance * fontSize_ / 2; });
  return letter != line.letters.end() ? letter->offset : line.endOffset;
}

/// Draws every letter `grow` ems thicker, in the colour that `colorsOf` gives for a letter and a height in ems.
template <class Colors>
void TextLayout::DrawLayer(DrawList& list, Vec2 origin, float grow, Colors colorsOf) const {
  // One and a half pixels, in ems: at size 36 and 2 pixels per unit, 1.5 / 72 or about 0.02.
  const float smoothing = 1.5f / (fontSize_ * list.PixelsPerUnit());
  std::vector<DrawVertex> corners;
  const Texture* field = nullptr;
  float growth = 0;
  // One call draws quads of one field and one growth, so what has gathered is drawn whenever
  // either changes, and once more at the end.
  const auto flush = [&] {
    if (!field) return;
    // Lowering the level taken as the edge moves it outwards, which thickens the strokes.
    list.AddDistanceQuads(corners, *field, Glyph::kEdge - growth * Glyph::kFieldPerEm, Glyph::kFieldPerEm / fontSize_);
    corners.clear();
  };

  for (const Line& line : lines_) {
    corners.reserve(4 * line.letters.size());
    for (const Letter& letter : line.letters) {
      const Glyph& glyph = *letter.glyph;
      if (!glyph.field) continue;
      const float letterGrowth = std::min(grow + WeightOf(letter.bold), kMaxGrowth);
      if (glyph.field != field || letterGrowth != growth) flush();
      field = glyph.field;
      growth = letterGrowth;

      const float margin = std::min(growth + smoothing, Glyph::kOutside);
      // Half the weight to the right centres the thickened letter in its advance, which is wider
      // by the whole weight.
      const Vec2 pen = origin + Vec2{letter.x + WeightOf(letter.bold) * fontSize_ / 2, line.baseline};
      for (const Vec2& corner : Corners({glyph.bounds.min - margin, glyph.bounds.max + margin})) {
        corners.push_back(
            {pen + corner * fontSize_, glyph.uvOrigin + corner * glyph.uvPerEm, colorsOf(letter, corner.y)});
      }
    }
  }
  flush();
}

void TextLayout::Draw(DrawList& list, Vec2 origin, const TextPaint& paint) const {
  if (paint.color.a <= 0 || fontSize_ <= 0) return;
  const auto outline = [&](const Letter&, float) { return Faded(paint.outlineColor, paint.color.a); };
  const float grow = paint.outlineWidth / fontSize_;
  // The layers go from back to front. The shadow is drawn even without an outline, then in the
  // plain shape of the letters.
  if (paint.shadowOffset != Vec2{0}) DrawLayer(list, origin + paint.shadowOffset, grow, outline);
  if (grow > 0) DrawLayer(list, origin, grow, outline);

  DrawLayer(list, origin, 0, [&](const Letter& letter, float height) {
    if (letter.color) return Faded(*letter.color, paint.color.a);
    if (!paint.bottomColor) return paint.color;
    // The foot colour holds up to the baseline and the main one from the height of capitals; at
    // 0.35 em they mix evenly.
    return Lerp(*paint.bottomColor, paint.color, Clamp01(height / kCapHeight)).WithAlpha(paint.color.a);
  });
}

std::string StripTags(std::string_view text) {
  std::string plain;
  for (const MarkedCharacter& character : ReadMarkup(text, true)) {
    // Copies the character's own bytes from the text, except for a line break, whose bytes may be
    // those of a tag.
    plain += character.code == U'\n' ? "\n" : text.substr(character.offset, character.length);
  }
  return plain;
}

}  // namespace qv
