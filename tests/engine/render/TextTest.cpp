/*
 * Checks tag stripping, markup reading, line layout, caret placement and glyph lookup by direct
 * calls, with no engine fixture. Several box widths are measured with the layout itself instead of
 * being written as numbers, so those tests don't depend on the typeface's metrics. The measuring
 * size must then match the size that the test expects.
 */
#include "engine/render/Text.h"

#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/Markup.h"

namespace qv {
namespace {

float WidthOf(std::string_view text, float size = 40) { return TextLayout(text, {.size = size}).Size().x; }

TEST(Text, StripsOnlyTheTagsThatItKnows) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#ff0000>Red</color> <b>bold</b>", "Red bold"},
      {"<color=\"yellow\">never closed", "never closed"},
      {"one<br>two<BR/>three", "one\ntwo\nthree"},
      {"</b></color>closed twice", "closed twice"},
      {"1 < 2 <3 <unknown> <b", "1 < 2 <3 <unknown> <b"},
      {"Zoë ★", "Zoë ★"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripTags(text), plain);
}

TEST(Text, ColoursNestAndBrokenBytesAreReplaced) {
  // The text ends in the first two bytes of a three-byte UTF-8 sequence, which add two entries to
  // the three letters. Closing the inner colour brings back the outer one for c, and closing that
  // leaves none.
  const auto read = ReadMarkup("<color=#f00>a<color=#00ff00>b</color>c</color>\xE2\x82", true);
  ASSERT_EQ(read.size(), 5u);
  EXPECT_EQ(read[1].color, Color::Hex(0x00ff00));
  EXPECT_EQ(read[2].color, Color::Hex(0xff0000));
  EXPECT_EQ(read[3].color, std::nullopt);
  EXPECT_EQ(read[3].code, U'\uFFFD');
  EXPECT_EQ(ReadMarkup("<b>", false).size(), 3u);
}

TEST(Text, WrapsBetweenWordsAndInsideOneOnlyWhenItMust) {
  struct Case {
    const char* text;
    float width;
    int lines;
  };
  // One pixel less than two words need puts each word on its own line. A trailing line break opens
  // an empty last line, width 0 still places one character per line, and empty text counts as one
  // line.
  const Case cases[] = {
      {"dance dance dance", WidthOf("dance dance dance"), 1},
      {"dance dance dance", WidthOf("dance dance"), 2},
      {"dance dance dance", WidthOf("dance dance") - 1, 3},
      {"dancedance", WidthOf("dance"), 2},
      {"a<br><br>b\n", 1000, 4},
      {"abc", 0, 3},
      {"", 100, 1},
  };
  for (const auto& [text, width, lines] : cases) {
    EXPECT_EQ(TextLayout(text, {.size = 40}, {width, TextLayout::kUnbounded}).LineCount(), lines) << text << width;
  }
}

TEST(Text, EvensOutCentredLinesOnly) {
  const auto widest = [](TextAlign align) {
    // Four words in room for three: left alignment breaks them 3 and 1, centring 2 and 2.
    const Vec2 box{WidthOf("dance dance dance"), TextLayout::kUnbounded};
    return TextLayout("dance dance dance dance", {.size = 40, .align = align}, box).Size().x;
  };
  EXPECT_FLOAT_EQ(widest(TextAlign::Center), WidthOf("dance dance"));
  EXPECT_FLOAT_EQ(widest(TextAlign::Left), WidthOf("dance dance dance"));
}

TEST(Text, ShrinksRatherThanSplitAWordAndThenEndsInAnEllipsis) {
  const TextLayout shrunk("Championship", {.size = 60, .minSize = 20}, {WidthOf("Championship", 40), 500});
  EXPECT_TRUE(shrunk.Fits());
  EXPECT_FALSE(shrunk.IsShortened());
  EXPECT_EQ(shrunk.LineCount(), 1);
  EXPECT_NEAR(shrunk.FontSize(), 40, 0.5f);

  for (const bool wrap : {true, false}) {
    const TextLayout cut("A title far too long for its box",
                         {.size = 60, .minSize = 40, .wrap = wrap, .ellipsis = true}, {200, 60});
    EXPECT_FALSE(cut.Fits());
    EXPECT_TRUE(cut.IsShortened());
    EXPECT_EQ(cut.FontSize(), 40);
    EXPECT_EQ(cut.LineCount(), 1);
    EXPECT_LE(cut.Size().x, 200);
  }
  // Not when nothing but the ellipsis is left, nor when there is none.
  EXPECT_FALSE(TextLayout("Wolf", {.size = 60, .wrap = false, .ellipsis = true}, {40, 80}).IsShortened());
  EXPECT_FALSE(TextLayout("A title far too long for its box", {.size = 60, .wrap = false}, {200, 80}).IsShortened());
}

TEST(Text, TheCaretAndThePointerAgree) {
  // Offsets count bytes: ë takes 2 and 3, so 4 is the space after it, 7 the line break and 8 the
  // start of the second line.
  const TextLayout layout("Zoë is\nhere ", {.size = 40, .align = TextAlign::Right}, {400, 200});
  for (const std::size_t offset : {0, 2, 4, 7, 8, 12, 13})
    EXPECT_EQ(layout.OffsetAt(layout.Caret(offset).Center()), offset);
  EXPECT_NEAR(layout.Caret(13).min.x, 400, 0.01f);
  EXPECT_NEAR(layout.Caret(8).max.y, 100, 0.01f);
}

TEST(Text, ACharacterThatTheTypefaceLacksComesFromTheFallback) {
  ASSERT_TRUE(GlyphFor(U'★').field);
  // U+10FFF0 is a private-use code point, so its glyph stands for a missing character, and the
  // star must not look like it.
  EXPECT_NE(GlyphFor(U'★').bounds, GlyphFor(U'\U0010FFF0').bounds);
}

}  // namespace
}  // namespace qv
