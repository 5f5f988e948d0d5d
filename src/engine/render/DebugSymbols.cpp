#include "engine/render/DebugSymbols.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <imgui.h>

#include <array>
#include <optional>

#include "engine/assets/Content.h"
#include "engine/core/Strings.h"
#include "engine/render/Font.h"

namespace qv {
namespace {

struct Range {
  char32_t first, last;
};

/// Where the pictographs go: the private use area, which no font of ours fills.
constexpr char32_t kFirstPlace = 0xE000;
/// The blocks of pictographs that the debug layer can draw, in the order of their places.
constexpr Range kPictographs[] = {
    {0x1F100, 0x1F1FF},  // enclosed letters and numbers
    {0x1F300, 0x1F6FF},  // pictographs, faces, transport and maps
    {0x1F900, 0x1F9FF},  // more pictographs
};
/// Ask for a coloured or a text form, or join two pictographs into one: the debug layer draws each as it is.
constexpr char32_t kFormSelectors[] = {0xFE0E, 0xFE0F, 0x200D};

// Dear ImGui keeps these until it builds the atlas, so they live as long as the program.
constexpr ImWchar kLetterRanges[] = {
    0x0100, 0x024F,  // Latin extended
    0x1E00, 0x1EFF,  // Latin extended additional, as in Vietnamese
    0x2000, 0x206F,  // punctuation: dashes, quotes, ellipsis
    0x20A0, 0x20CF,  // currency signs
    0x2190, 0x21FF,  // arrows
    0,
};
constexpr ImWchar kSymbolRanges[] = {
    0x2190, 0x21FF,  // arrows
    0x2300, 0x23FF,  // technical symbols
    0x25A0, 0x27BF,  // shapes, symbols and dingbats
    0x2B00, 0x2BFF,  // more arrows and shapes
    0,
};

std::optional<char32_t> PlaceOf(char32_t character) {
  char32_t place = kFirstPlace;
  for (const auto [first, last] : kPictographs) {
    if (character >= first && character <= last) return place + (character - first);
    place += last - first + 1;
  }
  return std::nullopt;
}

/// FreeType's faces of the symbol fonts, for as long as it lives.
class SymbolFaces {
 public:
  explicit SymbolFaces(float size) {
    FT_Init_FreeType(&library_);
    for (const char* file : kSymbolFontFiles) {
      const std::string& bytes = files_.emplace_back(Content::Read(file).value_or(""));
      FT_Face face = nullptr;
      if (bytes.empty() ||
          FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face)) {
        continue;
      }
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
      faces_.push_back(face);
    }
  }
  ~SymbolFaces() { FT_Done_FreeType(library_); }

  /// The first face that has the character, with its glyph drawn; null when none has it.
  FT_GlyphSlot Render(char32_t character) const {
    for (FT_Face face : faces_) {
      if (FT_Get_Char_Index(face, character) == 0 || FT_Load_Char(face, character, FT_LOAD_RENDER)) continue;
      if (face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) return face->glyph;
    }
    return nullptr;
  }

 private:
  FT_Library library_ = nullptr;
  std::vector<std::string> files_;
  std::vector<FT_Face> faces_;
};

}  // namespace

void DebugSymbols::AddTo(ImFontAtlas& atlas, float size) {
  ImFontConfig merged;
  merged.MergeMode = true;
  merged.OversampleH = merged.OversampleV = 2;
  if (Content::Exists(kFontFiles[1])) {
    atlas.AddFontFromFileTTF(Content::PathOf(kFontFiles[1]).c_str(), size, &merged, kLetterRanges);
  }
  if (Content::Exists(kSymbolFontFiles[0])) {
    atlas.AddFontFromFileTTF(Content::PathOf(kSymbolFontFiles[0]).c_str(), size, &merged, kSymbolRanges);
  }
  font_ = atlas.Fonts.back();

  const SymbolFaces faces(size);
  for (const auto [first, last] : kPictographs) {
    for (char32_t character = first; character <= last; ++character) {
      const FT_GlyphSlot glyph = faces.Render(character);
      if (!glyph || glyph->bitmap.width == 0) continue;
      const FT_Bitmap& bitmap = glyph->bitmap;
      Pictograph& pictograph = pictographs_.emplace_back(
          Pictograph{.width = static_cast<int>(bitmap.width), .height = static_cast<int>(bitmap.rows)});
      for (unsigned row = 0; row < bitmap.rows; ++row) {
        const unsigned char* from = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        pictograph.coverage.insert(pictograph.coverage.end(), from, from + bitmap.width);
      }
      // Above the baseline for now: the line's top is known only once the atlas is built.
      const ImVec2 offset(static_cast<float>(glyph->bitmap_left), static_cast<float>(-glyph->bitmap_top));
      pictograph.rect =
          atlas.AddCustomRectFontGlyph(font_, static_cast<ImWchar>(*PlaceOf(character)), pictograph.width,
                                       pictograph.height, static_cast<float>(glyph->advance.x) / 64, offset);
    }
  }
}

void DebugSymbols::Paint(ImFontAtlas& atlas, unsigned char* pixels, int width) const {
  constexpr int kBytesPerPixel = 4;
  for (const Pictograph& pictograph : pictographs_) {
    const ImFontAtlasCustomRect& rect = *atlas.GetCustomRectByIndex(pictograph.rect);
    for (int y = 0; y < pictograph.height; ++y) {
      for (int x = 0; x < pictograph.width; ++x) {
        unsigned char* pixel = pixels + (static_cast<std::ptrdiff_t>(rect.Y + y) * width + rect.X + x) * kBytesPerPixel;
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = pictograph.coverage[(static_cast<std::size_t>(y) * pictograph.width) + x];
      }
    }
  }
  if (!font_) return;
  const auto lastPlace = static_cast<ImWchar>(*PlaceOf(kPictographs[std::size(kPictographs) - 1].last));
  for (ImFontGlyph& glyph : font_->Glyphs) {
    if (glyph.Codepoint < kFirstPlace || glyph.Codepoint > lastPlace) continue;
    glyph.Y0 += font_->Ascent;
    glyph.Y1 += font_->Ascent;
  }
}

std::string ForDebugGui(std::string_view text) {
  std::u32string shown;
  for (const char32_t character : DecodeUtf8(text)) {
    if (std::ranges::find(kFormSelectors, character) != std::end(kFormSelectors)) continue;
    shown += PlaceOf(character).value_or(character);
  }
  return EncodeUtf8(shown);
}

}  // namespace qv
