/*
 * Turns characters into distance fields packed on texture pages, and keeps them for reuse.
 * GlyphFor asks one shared atlas, which on a character's first use picks a face that has it, loads
 * its outline in font units, flattens the curves to segments in ems and bakes the field into room
 * reserved on the last page. Glyphs point into the pages and callers hold references to glyphs, so
 * neither is moved or removed while the atlas lives.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/render/DistanceField.h"
#include "engine/render/Texture.h"

namespace qv {
namespace {

constexpr float kTexelsPerEm = 56;
// In texels: 0.25 * 56 = 14.
constexpr float kReach = Glyph::kOutside * kTexelsPerEm;
constexpr int kPageSize = 1024;
constexpr int kCurveSteps = 6;
/// Keeps layouts usable when no font could be read.
constexpr float kBlankAdvance = 0.55f;

/// Turns a glyph's curves into straight segments, in ems.
class Flattener {
 public:
  // Expects the glyph to be loaded unscaled, so that its points are in font units: with 1000 units
  // per em, 500 becomes 0.5.
  static std::vector<Segment> Flatten(FT_Face face) {
    Flattener self(1.0f / face->units_per_EM);
    // The callbacks return 0 to go on; another value would stop FreeType's walk along the outline.
    const FT_Outline_Funcs steps{&Move, &Line, &Conic, &Cubic, 0, 0};
    FT_Outline_Decompose(&face->glyph->outline, &steps, &self);
    return std::move(self.segments_);
  }

 private:
  explicit Flattener(float scale) : scale_(scale) {}

  static Flattener& Self(void* user) { return *static_cast<Flattener*>(user); }
  Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale_; }

  void LineTo(Vec2 point) {
    segments_.push_back({pen_, point});
    pen_ = point;
  }

  /// Follows the Bézier curve from the pen through these points.
  void CurveTo(std::initializer_list<const FT_Vector*> controls) {
    // Kept apart because LineTo moves the pen at each step, while the whole curve must be measured
    // from its start.
    const Vec2 start = pen_;
    for (int step = 1; step <= kCurveSteps; ++step) {
      std::vector<Vec2> points{start};
      for (const FT_Vector* control : controls) points.push_back(Point(control));
      const float t = static_cast<float>(step) / kCurveSteps;
      // De Casteljau's scheme: neighbours are blended until one point is left. For (0, 0), (1, 2),
      // (2, 0) at step 3, t is 0.5, giving (0.5, 1), (1.5, 1) and then (1, 1). The last step has t
      // = 1 and lands on the curve's end.
      for (; points.size() > 1; points.pop_back()) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) points[i] = glm::mix(points[i], points[i + 1], t);
      }
      LineTo(points.front());
    }
  }

  static int Move(const FT_Vector* to, void* user) {
    Self(user).pen_ = Self(user).Point(to);
    return 0;
  }
  static int Line(const FT_Vector* to, void* user) {
    Self(user).LineTo(Self(user).Point(to));
    return 0;
  }
  static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
    Self(user).CurveTo({control, to});
    return 0;
  }
  static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    Self(user).CurveTo({first, second, to});
    return 0;
  }

  float scale_;
  Vec2 pen_{0, 0};
  std::vector<Segment> segments_;
};

// Owns the FreeType library, the font bytes, the faces and the pages, and fills the pages one
// glyph at a time.
class GlyphAtlas {
 public:
  GlyphAtlas() {
    FT_Init_FreeType(&library_);
    for (const char* file : kFontFiles) Open(file);
    // Made at once, so that no new letter of ordinary text costs a frame later.
    for (char32_t character = U' '; character <= U'~'; ++character) Get(character);
  }
  // Also frees the faces still open. It runs before the members are destroyed, so the font bytes
  // outlive their faces.
  ~GlyphAtlas() { FT_Done_FreeType(library_); }

  const Glyph& Get(char32_t character) {
    // Blank results are stored too, so a character that failed is not tried again. An
    // unordered_map keeps its elements in place when it grows, so references returned earlier stay
    // valid.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) entry->second = Make(character);
    return entry->second;
  }

 private:
  void Open(const char* file) {
    const std::string& bytes = files_.emplace_back(Content::Read(file).value_or(""));
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face)) {
      Log::Error("Cannot read the font {}", file);
      return;
    }
    faces_.push_back(face);
  }

  Glyph Make(char32_t character) {
    if (faces_.empty()) return {.advance = kBlankAdvance};
    // Index 0 means that a face lacks the character, so the first face in the order of
    // `kFontFiles` that has it wins. If none does, the last face supplies its sign for a missing
    // glyph.
    const auto found = std::ranges::find_if(faces_, [=](FT_Face face) { return FT_Get_Char_Index(face, character); });
    FT_Face face = found != faces_.end() ? *found : faces_.back();
    if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE)) return {.advance = kBlankAdvance};

    Glyph glyph{.advance = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM};
    std::vector<Segment> outline = Flattener::Flatten(face);
    // A space has no outline: it keeps its advance, a null field and takes no room on a page.
    if (!outline.empty()) Bake(std::move(outline), glyph);
    return glyph;
  }

  void Bake(std::vector<Segment> outline, Glyph& glyph) {
    // Looking at each segment's end is enough after this, since FreeType closes every contour and
    // each start is therefore also an end.
    glyph.bounds = {outline.front().from, outline.front().from};
    for (const Segment& segment : outline) {
      glyph.bounds = {glm::min(glyph.bounds.min, segment.to), glm::max(glyph.bounds.max, segment.to)};
    }
    // Puts the letter's lower left at 15 texels: the reach of 14 and one spare to part it from its
    // neighbours. A letter from 0.05 to 0.55 em across has its pen at 12.2 and needs 12.2 + 30.8 +
    // 15 = 58 texels.
    const Vec2 pen = kReach + 1 - glyph.bounds.min * kTexelsPerEm;
    for (Segment& segment : outline) segment = {pen + segment.from * kTexelsPerEm, pen + segment.to * kTexelsPerEm};
    const glm::ivec2 size{glm::ceil(pen + glyph.bounds.max * kTexelsPerEm + kReach + 1.0f)};
    const std::vector<float> distances = SignedDistances(outline, size.x, size.y, kReach);

    // Must come before `pages_.back()` is read, as it may start a new page.
    const glm::ivec2 corner = Reserve(size);
    const auto pixels = pages_.back().EditPixels();
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // The edge gets 0.25 / 0.35, about 0.714, stored as 182. The value falls to 0 at 14 texels
        // outside and rises to 1 at 5.6 inside.
        const float value = Glyph::kEdge + distances[y * size.x + x] / kTexelsPerEm * Glyph::kFieldPerEm;
        pixels[(corner.y + y) * kPageSize + corner.x + x] = std::lround(std::clamp(value, 0.0f, 1.0f) * 255);
      }
    }
    glyph.field = &pages_.back();
    glyph.uvOrigin = (Vec2{corner} + pen) / float{kPageSize};
    glyph.uvPerEm = Vec2{kTexelsPerEm / kPageSize};
  }

  /// Finds room on the last page, shelf by shelf.
  glm::ivec2 Reserve(glm::ivec2 size) {
    // With 1000 texels used and a shelf ending at 60, a glyph 58 wide would reach 1058, so it
    // starts a new shelf at (0, 60).
    if (next_.x + size.x > kPageSize) next_ = {0, shelfEnd_};
    if (pages_.empty() || next_.y + size.y > kPageSize) {
      pages_.emplace_back(kPageSize, kPageSize, Texture::Format::SingleChannel);
      next_ = {0, 0};
      shelfEnd_ = 0;
    }
    const glm::ivec2 corner = next_;
    next_.x += size.x;
    // A shelf is as high as its tallest glyph.
    shelfEnd_ = std::max(shelfEnd_, corner.y + size.y);
    return corner;
  }

  FT_Library library_ = nullptr;
  /// The faces read from these bytes for as long as they live.
  std::deque<std::string> files_;
  std::vector<FT_Face> faces_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  // A deque, because adding a page must not move those that glyphs point to.
  std::deque<Texture> pages_;
  glm::ivec2 next_{0, 0};
  int shelfEnd_ = 0;
};

}  // namespace

const Glyph& GlyphFor(char32_t character) {
  static GlyphAtlas atlas;
  return atlas.Get(character);
}

}  // namespace qv
