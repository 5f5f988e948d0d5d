/*
 * Builds pieces of the theme under one canvas and asks the engine what a player would meet:
 * whether sprites exist, text fits, controls are large enough, and which node a press reaches.
 * Specs are shown through the fixture's helper, and frames are then run by hand with Pass or
 * Frames, so positions and scales can be compared at known moments of an animation.
 */
#include "game/theme/Kit.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/theme/KitSheet.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

class KitTest : public EngineFixture {
 protected:
  Node& Show(const NodeSpec& spec) { return spec.BuildUnder(*canvas); }

  Node* canvas = Node::Create("Canvas", nullptr, [](Node& node) { node.Add<Canvas>(); });
};

TEST_F(KitTest, EveryHueAndRarityHasItsSprites) {
  // The loop ends at Hue::Dark, so a hue placed after it in the enum would go unchecked.
  for (int hue = 0; hue <= static_cast<int>(Hue::Dark); ++hue) {
    for (const char* family : {"button", "round", "ribbon", "banner", "tag"}) {
      EXPECT_TRUE(Sprite::Exists(HueSprite(family, Hue{hue}))) << family << hue;
    }
  }
  // The ends are out of range, as a damaged save's could be.
  for (int rarity = -1; rarity <= 4; ++rarity) {
    for (const char* family : {"frame", "backdrop", "card"}) {
      EXPECT_TRUE(Sprite::Exists(RaritySprite(family, CharacterRarity{rarity}))) << family << rarity;
    }
  }
}

TEST_F(KitTest, TheSheetIsLegibleAndTouchable) {
  // While this listener lives, a single logged line fails the test.
  const Log::Listener complaints([](Log::Level, std::string_view line) { ADD_FAILURE() << line; });
  Node& sheet = Show(KitSheetView());
  // Layers are switched on before the frames run, so that labels and controls on inactive ones are
  // measured too.
  for (Node* layer : sheet.Children()) layer->SetActive(true);
  Pass(1);

  // Without this, an empty sheet would pass, since the loops below would have nothing to check.
  ASSERT_FALSE(ui::VisibleLabels().empty());
  for (const VisibleElement& label : ui::VisibleLabels()) {
    const TextLayout& lines = label.node->Get<Label>()->Lines();
    EXPECT_TRUE(lines.Fits()) << label.text;
    EXPECT_GE(lines.FontSize(), text_size::kSmallest) << label.text;
  }
  for (const VisibleElement& control : ui::VisibleControls()) {
    const Vec2 size = control.node->Rect().Size();
    EXPECT_GE(std::min(size.x, size.y), metrics::kTouch) << control.node->Path();
  }
}

TEST_F(KitTest, APopupBlocksFromItsFirstFrameAndPopsInWhileTheGameIsPaused) {
  Node& below = Show(MainButton("Play").At(anchor::kBottom));
  const Vec2 point = below.Rect().WorldRect().Center();
  ASSERT_EQ(ui::PressTargetAt(point), &below);

  // With game time at zero, the window reaches full size below only if its pop runs on unscaled
  // time.
  Time::SetScale(0);
  Node& window = *Show(Popup("Paused", Column({Body("Take a breath.")}))).Find("Window");
  EXPECT_NE(ui::PressTargetAt(point), &below);
  EXPECT_LT(window.LocalScale().x, 1);

  // Cloned while still small: the copy has to grow to 1 as well, not take the small scale for its
  // own.
  Node& clone = *window.Clone(canvas);
  Pass(1);
  EXPECT_EQ(window.LocalScale().x, 1);
  EXPECT_EQ(clone.LocalScale().x, 1);
}

TEST_F(KitTest, ASlideEndsInPlaceThroughRestartsAndLayouts) {
  Node& row = Show(Row({Icon("coin"), SlidesIn(Icon("gem"), {0, 300})}));
  // The row sets both icons at one height, so the difference is the slide's offset alone.
  const auto lift = [&] { return row.Child(1)->Position().y - row.Child(0)->Position().y; };
  EXPECT_NEAR(lift(), 300, 0.01);
  Pass(0.1);
  // Switching the row off and on starts the slide again from the full 300.
  row.SetActive(false);
  row.SetActive(true);
  EXPECT_NEAR(lift(), 300, 0.01);
  Pass(0.1);
  // A new child forces a layout in mid-slide, which must not turn the offset of that moment into
  // the resting place.
  Icon("star", 200).BuildUnder(row);
  Pass(1);
  EXPECT_NEAR(lift(), 0, 0.01);
}

TEST_F(KitTest, ABarDrivenAsASliderLeavesTouchesToItsButton) {
  Ref<Slider> slider;
  Ref<Image> fill;
  // The stretched slider covers the whole button, so a press at the centre meets both.
  Node& button = Show(MainButton("Card").Child(AsSlider(Bar(BarFill().Into(fill))).Into(slider).Stretch()));
  slider->SetValue(0.25f);
  Frames();
  EXPECT_EQ(fill->FillAmount(), 0.25f);
  EXPECT_EQ(ui::PressTargetAt(button.Rect().WorldRect().Center()), &button);
}

}  // namespace
}  // namespace qv
