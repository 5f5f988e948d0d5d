/*
 * Builds a font atlas without a window, paints the symbols into it, and checks that each character
 * of some log lines, once converted for the debug interface, has a glyph of its own.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/assets/Content.h"
#include "engine/core/Strings.h"
#include "engine/render/DebugSymbols.h"
#include "engine/render/Font.h"

namespace qv {
namespace {

TEST(DebugSymbols, TheLogsSymbolsAreDrawnAndTheTextAroundThemStays) {
  ImGui::CreateContext();
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  ASSERT_TRUE(Content::Exists(kFontFiles[0]));
  atlas.AddFontFromFileTTF(Content::PathOf(kFontFiles[0]).c_str(), 17);
  DebugSymbols symbols;
  // The symbols must be added before the pixels are fetched, which builds the atlas, and painted
  // afterwards, when their places are known.
  symbols.AddTo(atlas, 17);
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
  symbols.Paint(atlas, pixels, width);
  const ImFont& font = *atlas.Fonts[0];

  const char* logged[] = {
      "💾 Saved updated group: Card",
      "⚠️ Error loading old save",
      "✅ GameSave updated",
      "🆕 Creating new GameSave",
      "⚙️ No changes detected — skipped",
      "Auto-upgrading save from 1 → 2",
      "Tăng tốc",
  };
  for (const std::string_view line : logged) {
    const std::string shown = ForDebugGui(line);
    // Only the symbol itself may change.
    EXPECT_EQ(shown.substr(shown.find(' ')), line.substr(line.find(' '))) << line;
    for (const char32_t character : DecodeUtf8(shown)) {
      // The lookup without fallback gives null for a missing glyph instead of a substitute.
      EXPECT_TRUE(font.FindGlyphNoFallback(static_cast<ImWchar>(character)))
          << line << " U+" << std::hex << static_cast<int>(character);
    }
  }
  EXPECT_EQ(ForDebugGui("plain text"), "plain text");
  ImGui::DestroyContext();
}

}  // namespace
}  // namespace qv
