#include "studio/frame/ContactSheet.h"

#include <array>

#include "engine/core/Lists.h"

namespace qv::studio {
namespace {

constexpr std::array<std::uint8_t, Bitmap::kChannels> kGround{0x4a, 0x35, 0x96, 0xff};

}  // namespace

void WriteSheet(const Path& file, const std::vector<Bitmap>& pictures, int columns) {
  const int width = pictures.front().width;
  const int height = pictures.front().height;
  Bitmap sheet(width * columns, height * ((Count(pictures) + columns - 1) / columns));
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      std::ranges::copy(kGround, sheet.At(x, y));
      const int cell = y / height * columns + x / width;
      if (!HasIndex(pictures, cell)) continue;
      const std::uint8_t* over = pictures[cell].At(x % width, y % height);
      for (int c = 0; c < 3; ++c) sheet.At(x, y)[c] = kGround[c] + (over[c] - kGround[c]) * over[3] / 255;
    }
  }
  WriteFile(file, sheet.ToPng());
}

}  // namespace qv::studio
