/*
 * Plans one copying job for each typeface the game lists, and throws while planning if one of them
 * is not installed.
 */
#include "studio/fonts/FontMaker.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace qv::studio {
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts";

}  // namespace

void MakeFonts(Plan& plan) {
  std::vector<Path> installed = ListFiles(kSystemFonts, ".ttf");
  std::ranges::copy(ListFiles(kSystemFonts, ".otf"), std::back_inserter(installed));
  std::vector<Path> fonts(std::begin(kFontFiles), std::end(kFontFiles));
  fonts.insert(fonts.end(), std::begin(kSymbolFontFiles), std::end(kSymbolFontFiles));
  for (const Path& font : fonts) {
    // Only the file name has to match, whatever folder the system keeps the font in. A font in the
    // list twice is taken from its first place.
    const auto source = std::ranges::find(installed, font.filename(), &Path::filename);
    if (source == installed.end()) throw SourceError(kSystemFonts, font.filename().string(), "is not installed");
    const std::string bytes = ReadFile(*source);
    // The bytes serve as the key, so an updated font package leads to a new copy.
    plan.Add({font.string(), bytes, [font, bytes](const Path& folder) { WriteFile(folder / font, bytes); }});
  }
}

}  // namespace qv::studio
