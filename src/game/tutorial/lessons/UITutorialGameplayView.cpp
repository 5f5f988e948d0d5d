#include <cmath>

#include "engine/motion/Animator.h"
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
constexpr float kBandEdge = 6;
constexpr float kKeySide = 72;
constexpr float kThumbSide = 240;
constexpr float kThumbSeconds = 1;
constexpr float kThumbPressedScale = 0.85f;
/// Where the lanes begin, and their middle.
constexpr Vec2 kInstructionPlace{0.5f, 0.575f};
constexpr Vec2 kCountdownPlace{0.5f, 0.42f};

AnimatorControllerPtr ThumbMotions() {
  const auto clip = [](std::function<void(Node&, float)> script) {
    return std::make_shared<AnimationClip>(AnimationClip{.length = kThumbSeconds, .loops = true, .script = script});
  };
  const auto beckoning = clip([](Node& thumb, float time) {
    thumb.SetLocalScale(Lerp(kThumbPressedScale, 1.f, std::sin(kPi * time / kThumbSeconds)));
  });
  const auto pressing = clip([](Node& thumb, float) { thumb.SetLocalScale(kThumbPressedScale); });
  return std::make_shared<AnimatorController>(
      AnimatorController{{{UI::kThumbResting, beckoning}, {"Held", pressing}},
                         {{.from = UI::kThumbResting, .to = "Held", .flag = UI::kThumbHeld},
                          {.from = "Held", .to = UI::kThumbResting, .flag = UI::kThumbHeld, .flagValue = false}}});
}

NodeSpec ThumbButton(UI& ui, int lane, Ref<Animator>& animator) {
  const bool isLeft = lane == 0;
  return Group({Glow(kThumbSide, palette::kCyan),
                Group({PointingHand().Scale({isLeft ? -1 : 1, 1})})
                    .With<Animator>([](Animator& thumb) { thumb.SetController(ThumbMotions()); })
                    .Into(animator)})
      .Named(isLeft ? "LeftThumb" : "RightThumb")
      .Size(kThumbSide)
      .At(anchor::kCenter)
      .With<Button>([](Button& button) { button.silent = true; })
      .On(&Button::onPointerDown, ui, &UI::OnTapClickedDown, lane)
      .On(&Button::onPointerUp, ui, &UI::OnTapClickedUp, lane)
      .Into(ui.lsRectHands);
}

/// Its middle is what slides across the screen's edge.
NodeSpec Band(NodeSpec content, Vec2 edge, float height) {
  const float inwards = edge == anchor::kTop ? -1 : 1;
  return Group({Solid(palette::kInk).Stretch(), std::move(content),
                Solid(palette::kEdge).Height(kBandEdge).FillWidth().At(Vec2(1) - edge)})
      .Size(Screen::kWidth, height)
      .At(edge, {0, inwards * height / 2})
      .Pivot(anchor::kCenter);
}

NodeSpec Syllabus(UI& ui) {
  return Column({Tag(Caption().Into(ui.txtLesson), Hue::Pink), Shout({}, Hue::Gold, 84).Into(ui.txtTitle),
                 Caption({}, text_size::kBody).Into(ui.txtAdvice)})
      .Gap(metrics::kSmallGap);
}

NodeSpec KeyCap(const char* key) { return Stack({Skin("button_dark"), Caption(key).Nudge({0, 4})}).Size(kKeySide); }

NodeSpec Controls() {
  return Row({Subtitle("Touch, click or use the keys"), KeyCap("Z"), KeyCap("X"), KeyCap("C")}).Gap(metrics::kGap);
}

NodeSpec InstructionView(StepTutorialItem& item) {
  return Stack({Stack({Skin("rounded").Tint(palette::kInk.WithAlpha(0.85f)), Skin("outline").Tint(palette::kPink),
                       Title().Into(item.txtTutorialStep)})
                    .Into(item.rectShadowText)});
}

}  // namespace

NodeSpec TutorialGameplayView(UI& ui) {
  const NodeSpec waiting = Group({
      Embed(CountdownView).Into(ui.countdown).At(kCountdownPlace),
      Group({ThumbButton(ui, 0, ui.animatorLeftHand), ThumbButton(ui, 1, ui.animatorRightHand)})
          .Stretch()
          .Into(ui.goGuideThumb),
  });
  const NodeSpec playing =
      Group({Embed(InstructionView).Into(ui.tutorialItem).At(kInstructionPlace), Embed(LessonHandView).Named("Hand")});
  return Group({
      Group().Named("Tap").Stretch().With<Button>().Into(ui.btnTap),
      Band(Syllabus(ui), anchor::kTop, kTopBandHeight).Into(ui.rectBlurTop),
      Band(Controls(), anchor::kBottom, kBottomBandHeight).Into(ui.rectBlurBot),
      NodeSpec(waiting).Stretch().Into(ui.lsTutorialSteps),
      NodeSpec(playing).Stretch().Hidden().Into(ui.lsTutorialSteps),
  });
}

}  // namespace qv
