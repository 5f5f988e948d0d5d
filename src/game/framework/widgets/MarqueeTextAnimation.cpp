/*
 * Scrolls a long text by moving two copies of it in step. Restart shows the original again and
 * starts Measure, which places the copies and calls MoveText only if the text is wider than its
 * label. Each tween ends in ResetText, which begins the next, so the motion lasts until
 * SetScrolling kills the tween.
 */
#include "game/framework/widgets/MarqueeTextAnimation.h"

#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/NodeSpec.h"

namespace qv {
namespace {

constexpr float kSettleSeconds = 0.1f;

}  // namespace

void MarqueeTextAnimation::Restart() {
  StopAllRoutines();
  SetScrolling(false);
  StartRoutine(Measure());
}

Routine MarqueeTextAnimation::Measure() {
  co_await Seconds(kSettleSeconds);
  textWidth = txtContent->PreferredWidth();
  if (txtContent->GetNode()->Rect().Size().x >= textWidth) co_return;
  PlaceCopy(txtAnim, 0);
  // A text 300 wide with a gap of 25 puts the second copy at 325.
  PlaceCopy(txtFollowAnim, delta + textWidth);
  SetScrolling(true);
  MoveText();
}

void MarqueeTextAnimation::SetScrolling(bool scrolls) {
  isScrolling = scrolls;
  move_.Kill();
  txtContent->SetActive(!scrolls);
  for (Label* copy : {txtAnim.Get(), txtFollowAnim.Get()}) {
    if (copy) copy->SetActive(scrolls);
  }
}

void MarqueeTextAnimation::PlaceCopy(Ref<Label>& copy, float x) {
  // Cloned once and then reused, so the text and colour are copied again on every call.
  if (!copy) copy = txtContent->GetNode()->Clone(GetNode())->Get<Label>();
  copy->SetText(txtContent->GetText());
  copy->color = txtContent->color;
  copy->EditStyle().ellipsis = false;
  copy->GetNode()->Rect().SetPlacement({.anchorMin = {0, 0},
                                        .anchorMax = {0, 1},
                                        .pivot = {0, 0.5f},
                                        .anchoredPosition = {x, 0},
                                        .sizeDelta = {textWidth, 0}});
}

void MarqueeTextAnimation::MoveText() {
  const float span = textWidth + delta;
  move_ = TweenValue(this, 0, -span, textWidth / speed, [this, span](float x) {
    txtAnim->GetNode()->Rect().SetAnchoredPosition({x, 0});
    txtFollowAnim->GetNode()->Rect().SetAnchoredPosition({x + span, 0});
  });
  move_.SetEase(Ease::Linear).OnComplete({this, &MarqueeTextAnimation::ResetText});
}

void MarqueeTextAnimation::ResetText() {
  // The copy that has left goes to the back and the swap makes the one now at 0 the leader, so the
  // next tween starts from 0 without a jump.
  txtAnim->GetNode()->Rect().SetAnchoredPosition({textWidth + delta, 0});
  std::swap(txtAnim, txtFollowAnim);
  MoveText();
}

NodeSpec Marquee(NodeSpec label, float height) {
  label.Stretch().With<Label>([](Label& text) {
    TextStyle& style = text.EditStyle();
    style.wrap = false;
    style.minSize = 0;
  });
  return Group({label}).Height(height).FillWidth().Clipped().With<MarqueeTextAnimation>(
      [](MarqueeTextAnimation& marquee) { marquee.txtContent = marquee.GetNode()->GetInChildren<Label>(true); });
}

}  // namespace qv
