/*
 * Builds the two thumb buttons and the bands for the screens derived from ThumbsScreen. Pointer
 * events go to the screen's press and release handlers, which set the flag that switches each
 * thumb between beckoning and pressed. The bands are laid out in the position where their slide
 * inwards ends.
 */
#include "engine/core/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "game/theme/Kit.h"
#include "game/tutorial/lessons/LessonHand.h"
#include "game/tutorial/thumbs/ThumbsScreen.h"

namespace qv {
namespace {

using UI = ThumbsScreen;

constexpr float kBandEdge = 6;
constexpr float kThumbSide = 240;
constexpr float kThumbSeconds = 1;
constexpr float kThumbPressedScale = 0.85f;

AnimatorControllerPtr ThumbMotions() {
  const auto clip = [](std::function<void(Node&, float)> script) {
    return std::make_shared<AnimationClip>(AnimationClip{.length = kThumbSeconds, .loops = true, .script = script});
  };
  const auto beckoning = clip([](Node& thumb, float time) {
    // Half a sine wave takes the scale from 0.85 up to 1 at half a second and back to 0.85, so the
    // loop closes without a jump.
    thumb.SetLocalScale(Lerp(kThumbPressedScale, 1.f, std::sin(kPi * time / kThumbSeconds)));
  });
  const auto pressing = clip([](Node& thumb, float) { thumb.SetLocalScale(kThumbPressedScale); });
  // One flag drives both transitions, so ShowThumb needs a single SetBool for press and release.
  return std::make_shared<AnimatorController>(
      AnimatorController{{{UI::kThumbResting, beckoning}, {"Held", pressing}},
                         {{.from = UI::kThumbResting, .to = "Held", .flag = UI::kThumbHeld},
                          {.from = "Held", .to = UI::kThumbResting, .flag = UI::kThumbHeld, .flagValue = false}}});
}

NodeSpec ThumbButton(UI& ui, int lane, Ref<Animator>& animator) {
  const bool isLeft = lane == 0;
  // The mirroring of the left hand sits on an inner node, because the clips set the scale of the
  // animated node around it and would overwrite the -1.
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

}  // namespace

NodeSpec Thumbs(UI& ui) {
  // The left thumb comes first, as each button is added to `lsRectHands` and SetPositionHand
  // matches that list with the scene's points by index.
  return Group({ThumbButton(ui, 0, ui.animatorLeftHand), ThumbButton(ui, 1, ui.animatorRightHand)})
      .Stretch()
      .Into(ui.goGuideThumb);
}

// Its middle is what slides across the screen's edge.
NodeSpec Band(NodeSpec content, Vec2 edge, float height) {
  // Moves the middle inwards by half the height: a top band 290 high lies 145 below the edge.
  // SlideBand ends at the same offset and relies on the centred pivot.
  const float inwards = edge == anchor::kTop ? -1 : 1;
  // The thin strip goes on the side opposite the anchored edge, where the band meets the picture.
  return Group({Solid(palette::kInk).Stretch().MeantToDim("the lesson's bands hide the match's own score"),
                std::move(content), Solid(palette::kEdge).Height(kBandEdge).FillWidth().At(Vec2(1) - edge)})
      .Size(Screen::kWidth, height)
      .At(edge, {0, inwards * height / 2})
      .Pivot(anchor::kCenter);
}

}  // namespace qv
