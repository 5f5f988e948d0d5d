/*
 * Builds the lesson screen and hands its nodes to the screen, the instruction item and the bands'
 * references. The two steps are stacked over the bands: a waiting one with countdown and thumbs,
 * and a playing one with the instruction. OnSetUp later fills the labels that are left blank here.
 */
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/match/hud/Countdown.h"
#include "game/theme/Kit.h"
#include "game/tutorial/lessons/LessonHand.h"
#include "game/tutorial/lessons/StepTutorialItem.h"
#include "game/tutorial/lessons/UITutorialGameplay.h"

namespace qv {
namespace {

using UI = UITutorialGameplay;

constexpr float kTopBandHeight = 290;
constexpr float kBottomBandHeight = 100;
constexpr float kKeySide = 72;
/// Where the lanes begin, and their middle.
constexpr Vec2 kInstructionPlace{0.5f, 0.575f};
constexpr Vec2 kCountdownPlace{0.5f, 0.42f};

NodeSpec Syllabus(UI& ui) {
  return Column({Tag(Caption().Into(ui.txtLesson), Hue::Pink), Shout({}, Hue::Gold, 84).Into(ui.txtTitle),
                 Caption({}, text_size::kBody).Into(ui.txtAdvice)})
      .Gap(metrics::kSmallGap);
}

NodeSpec KeyCap(const char* key) { return Stack({Skin("button_dark"), Caption(key).Nudge({0, 4})}).Size(kKeySide); }

// The keys shown as caps are the same in each lesson. Only the last label changes, with the
// lesson's `moreKeys`.
NodeSpec Controls(UI& ui) {
  return Row({Subtitle("Touch, click or use the keys"), KeyCap("Z"), KeyCap("X"), KeyCap("C"),
              Subtitle().Into(ui.txtMoreKeys)})
      .Gap(metrics::kGap);
}

// Both skins and the text sit in the inner stack, which Show resizes and scales, so the box pops
// together with its words. The outer stack holds the place on the screen.
NodeSpec InstructionView(StepTutorialItem& item) {
  return Stack({Stack({Skin("rounded").Tint(palette::kInk.WithAlpha(0.85f)), Skin("outline").Tint(palette::kPink),
                       Title().Into(item.txtTutorialStep)})
                    .Into(item.rectShadowText)});
}

}  // namespace

NodeSpec TutorialGameplayView(UI& ui) {
  // The countdown and the thumbs share one node, so a single SetActive removes both when the chart
  // starts.
  const NodeSpec waiting = Group({
      Embed(CountdownView).Into(ui.countdown).At(kCountdownPlace),
      Thumbs(ui),
  });
  const NodeSpec playing = Group({Embed(InstructionView).Into(ui.tutorialItem).At(kInstructionPlace)});
  // The order matters twice. Later children cover earlier ones, and the waiting step must enter
  // `lsTutorialSteps` before the playing one, because index 0 stands for the time before the
  // chart.
  return Group({
      Group().Named("Tap").Stretch().With<Button>().Into(ui.btnTap),
      // Under the bands, so that a hand miming below the hit line leaves the keys' hint in sight. It shows only while
      // a lesson's note is due.
      Embed(LessonHandView).Named("Hand"),
      Band(Syllabus(ui), anchor::kTop, kTopBandHeight).Into(ui.rectBlurTop),
      Band(Controls(ui), anchor::kBottom, kBottomBandHeight).Into(ui.rectBlurBot),
      NodeSpec(waiting).Stretch().Into(ui.lsTutorialSteps),
      NodeSpec(playing).Stretch().Hidden().Into(ui.lsTutorialSteps),
  });
}

}  // namespace qv
