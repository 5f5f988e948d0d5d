#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace qv {

/// The debug layer's fonts for what its typeface lacks, such as the symbols that begin some log lines: accented
/// letters, arrows and dashes from the game's fallback typeface, and symbols and pictographs from the symbol fonts.
///
/// This build of Dear ImGui holds a character in 16 bits, so the pictographs beyond them are drawn here and given
/// places in the private use area, where `ForDebugGui` moves them.
class DebugSymbols {
 public:
  /// Merges the fallbacks into the last font added to `atlas`, and reserves the pictographs' places in it.
  void AddTo(ImFontAtlas& atlas, float size);
  /// Draws the pictographs into the atlas's pixels, once it has been built as RGBA, and sets them on its baseline.
  void Paint(ImFontAtlas& atlas, unsigned char* pixels, int width) const;

 private:
  struct Pictograph {
    int rect;
    int width, height;
    std::vector<unsigned char> coverage;
  };

  ImFont* font_ = nullptr;
  std::vector<Pictograph> pictographs_;
};

/// The text as the debug layer can draw it: pictographs moved to their places, and the selectors that ask for a
/// coloured or joined form, which it cannot draw, left out.
std::string ForDebugGui(std::string_view text);

}  // namespace qv
