/*
 * Pastes pictures into a grid, row by row, and writes the result as one PNG. WriteSheet fills each
 * pixel with the ground colour and blends the picture's pixel over it. The captions are then drawn
 * together as a single SVG as large as the sheet, and Blend lays that over the pictures.
 */
#include "studio/frame/ContactSheet.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "studio/art/Svg.h"

namespace qv::studio {
namespace {

constexpr std::array<std::uint8_t, Bitmap::kChannels> kGround{0x4a, 0x35, 0x96, 0xff};
/// Of a picture's height.
constexpr float kCaptionShare = 1 / 13.f;
constexpr float kLeastCaptionSize = 14;

/// The captions alone, on nothing, at the sheet's size.
Bitmap DrawCaptions(const std::vector<std::string>& captions, int columns, int width, int height, Vec2 sheet) {
  // A picture 260 pixels high gets captions of size 20; at 130 the share would give 10, so the
  // least size of 14 holds.
  const float size = std::max(kLeastCaptionSize, static_cast<float>(height) * kCaptionShare);
  std::string texts;
  for (int i = 0; i < Count(captions); ++i) {
    if (captions[i].empty()) continue;
    const int column = i % columns;
    const int row = i / columns;
    const float x = static_cast<float>(column * width) + size / 2;
    // SVG places text by its baseline, so y must leave room for the letters above it.
    const float y = static_cast<float>(row * height) + size * 1.3f;
    // The ampersand goes first; later it would also escape the ones that the other two
    // replacements bring in.
    const std::string text = Replace(Replace(Replace(captions[i], "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
    // A hard shadow keeps it readable over light clothes and hair.
    for (const auto& [shift, colour] : {std::pair{2.f, "#140b2e"}, {0.f, "white"}}) {
      texts += fmt::format(
          R"(<text x="{:.1f}" y="{:.1f}" font-family="Quicksand" font-weight="bold" font-size="{:.1f}" fill="{}">{}</text>)",
          x + shift, y + shift, size, colour, text);
    }
  }
  return RenderSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", sheet.x,
                               sheet.y, texts));
}

// Works in whole numbers: 74 under 255 at alpha 128 becomes 74 + 181 * 128 / 255 = 164. The lower
// pixel keeps its own alpha.
void Blend(std::uint8_t* under, const std::uint8_t* over) {
  for (int c = 0; c < 3; ++c) under[c] = under[c] + (over[c] - under[c]) * over[3] / 255;
}

}  // namespace

void WriteSheet(const Path& file, const std::vector<Bitmap>& pictures, int columns,
                const std::vector<std::string>& captions) {
  // The first picture sets the size of every cell, so there must be at least one.
  const int width = pictures.front().width;
  const int height = pictures.front().height;
  // Rounds the rows up: 7 pictures in 3 columns need (7 + 2) / 3 = 3.
  Bitmap sheet(width * columns, height * ((Count(pictures) + columns - 1) / columns));
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      std::ranges::copy(kGround, sheet.At(x, y));
      // Cells past the last picture have no index in the list and stay bare ground.
      const int cell = y / height * columns + x / width;
      if (HasIndex(pictures, cell)) Blend(sheet.At(x, y), pictures[cell].At(x % width, y % height));
    }
  }
  if (std::ranges::any_of(captions, [](const std::string& caption) { return !caption.empty(); })) {
    const Bitmap texts = DrawCaptions(captions, columns, width, height, Vec2(sheet.width, sheet.height));
    for (int y = 0; y < sheet.height; ++y) {
      for (int x = 0; x < sheet.width; ++x) Blend(sheet.At(x, y), texts.At(x, y));
    }
  }
  WriteFile(file, sheet.ToPng());
}

}  // namespace qv::studio
