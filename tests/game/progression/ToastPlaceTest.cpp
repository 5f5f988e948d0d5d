#include <gtest/gtest.h>

#include "game/progression/achievements/UINotifyAchievement.h"

namespace qv {
namespace {

constexpr Vec2 kScreen{1080, 1920};
constexpr Vec2 kToast{600, 160};

/// A text's box, by its distance from the top of the screen and its height, across the middle of the screen.
Rect TextAt(float fromTop, float height, float left = 400, float right = 680) {
  return {{left, kScreen.y - fromTop - height}, {right, kScreen.y - fromTop}};
}

TEST(ToastDrop, TakesTheHighestPlaceThatCoversNoText) {
  struct Case {
    const char* name;
    std::vector<Rect> texts;
    float drop;
  };
  const Case cases[] = {
      {"nothing on screen", {}, 0},
      {"texts beside its width", {TextAt(0, 300, 0, 200), TextAt(0, 300, 900, 1080)}, 0},
      {"a title at the top", {TextAt(40, 80)}, 128},
      {"a popup's title and, under it, its words", {TextAt(40, 80), TextAt(200, 60), TextAt(400, 60)}, 464},
      {"a text just under its first place", {TextAt(170, 40)}, 0},
  };
  for (const Case& row : cases) {
    const float drop = ToastDrop(kScreen, kToast, row.texts);
    EXPECT_EQ(drop, row.drop) << row.name;
    const Rect toast{{(kScreen.x - kToast.x) / 2, kScreen.y - drop - kToast.y},
                     {(kScreen.x + kToast.x) / 2, kScreen.y - drop}};
    for (const Rect& text : row.texts) EXPECT_FALSE(toast.Overlaps(text)) << row.name;
  }
}

TEST(ToastDrop, CoversTheLeastWhereTextsFillTheScreen) {
  // Rows 190 tall, 10 apart, but for a thin one at 800, which leaves a gap of 140 under it.
  std::vector<Rect> texts;
  for (float fromTop = 0; fromTop < kScreen.y; fromTop += 200) {
    texts.push_back(TextAt(fromTop, fromTop == 800 ? 60 : 190));
  }
  // It lies over that gap, reaching as little into the rows above and below it as it can.
  EXPECT_NEAR(ToastDrop(kScreen, kToast, texts), 850, 10);
}

}  // namespace
}  // namespace qv
