#pragma once

#include "engine/core/Math.h"

namespace qv {

class Texture;

/// In the content: the typeface, then its fallback.
inline constexpr const char* kFontFiles[] = {"fonts/Quicksand-Bold.ttf", "fonts/DejaVuSans-Bold.ttf"};
/// In the content: colourless symbol fonts, which the debug layer falls back on for pictographs, the wider first.
inline constexpr const char* kSymbolFontFiles[] = {"fonts/Symbola_hint.ttf", "fonts/unifont_upper.otf"};

/// One character as a distance field, so that it is sharp at any size. Lengths are in ems from the pen's position.
struct Glyph {
  /// How far the field reaches outside and inside the letter's edge.
  static constexpr float kOutside = 0.25f;
  static constexpr float kInside = 0.1f;
  static constexpr float kFieldPerEm = 1 / (kOutside + kInside);
  /// The field's value on the edge.
  static constexpr float kEdge = kOutside * kFieldPerEm;

  float advance = 0;
  /// Null for a character with nothing to draw.
  const Texture* field = nullptr;
  /// Around the letter itself.
  Rect bounds;
  /// The texture coordinates of the pen's position, and their change over one em.
  Vec2 uvOrigin{0, 0};
  Vec2 uvPerEm{0, 0};
};

/// From the game's typeface, or its fallback. Made on first use, and kept for good. Main thread only.
const Glyph& GlyphFor(char32_t character);

}  // namespace qv
