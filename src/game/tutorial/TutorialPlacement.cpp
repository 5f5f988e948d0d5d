#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Mask.h"
#include "game/framework/screens/BaseUI.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/tutorial/TutorialHandler.h"

namespace qv {
namespace {

/// From the target's edge to the hint's middle, with room for the hand between them.
constexpr float kHintDistance = 310;
/// The same on the far side of the target, where the hand leaves more room.
constexpr float kFarHintDistance = 150;
/// Where a hint without a target lies, as a fraction of the screen's height.
constexpr float kFreeHintHeight = 0.2f;
/// How far the fingertip reaches into the target.
constexpr float kHandOverlap = 36;
/// Between the places tried for a hint, as a fraction of the screen's height.
constexpr float kHintStep = 0.05f;
/// Between a hint and the foot of the screen.
constexpr float kHintMargin = 12;
constexpr float kQuarterTurn = 90;

/// The hand's fingertip, and the way from there along its arm.
struct HandPose {
  Vec2 tip;
  Vec2 away;
};

std::size_t CountCovered(const std::vector<Rect>& texts, const Rect& place, const Rect& screen) {
  if (place.min.x < screen.min.x || place.min.y < screen.min.y || place.max.x > screen.max.x ||
      place.max.y > screen.max.y) {
    return texts.size() + 1;
  }
  return static_cast<std::size_t>(std::ranges::count_if(texts, [&](const Rect& text) { return text.Overlaps(place); }));
}

/// What the hand covers in a pose; `size` is its picture's, pointing up.
Rect HandBox(const HandPose& pose, Vec2 size) {
  const Vec2 across{-pose.away.y, pose.away.x};
  const Vec2 far = pose.tip + pose.away * size.y;
  const Vec2 a = pose.tip + across * size.x / 2.0f, b = far - across * size.x / 2.0f;
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

std::vector<Rect> TutorialHandler::TextsToKeepClear() const {
  // The screens under the target's, or else under the one on top, are dimmed or hidden, and not for reading.
  const std::vector<Ref<BaseUI>>& shown = Screens()->lsShow;
  const BaseUI* screenOfTarget = unmask->target ? unmask->target->GetInParent<BaseUI>() : nullptr;
  if (!screenOfTarget && !shown.empty()) screenOfTarget = shown.back().Get();
  const auto isSetAside = [&](const Node& node) {
    if (node.IsInside(GetNode())) return true;
    return std::ranges::any_of(shown, [&](const Ref<BaseUI>& other) {
      return other && other.Get() != screenOfTarget && node.IsInside(other->GetNode());
    });
  };
  std::vector<Rect> texts;
  for (const VisibleElement& label : ui::VisibleLabels()) {
    if (!isSetAside(*label.node)) texts.push_back(label.rect);
  }
  return texts;
}

/// The hand points at the target from the side of it that has more room, or else from the first side where it covers
/// no text. The hint lies beside the target too, as near as it can without covering a text that another place leaves
/// clear.
void TutorialHandler::PlaceHint() {
  const Rect screen = GetNode()->Rect().WorldRect();
  const Rect target = rectClickable->Rect().WorldRect();
  if (hintPlacedFor_ == target) return;
  hintPlacedFor_ = target;
  std::vector<Rect> texts = TextsToKeepClear();
  Node* hint = goTextContent->ChildCount() > 0 ? goTextContent->Child(0) : goTextContent.Get();
  const Vec2 half = hint->Rect().Size() / 2.0f;
  std::vector<float> heights;
  if (target.Size().y >= screen.Size().y) {
    rectHand->SetPosition({screen.Center(), 0});
    rectHand->SetLocalScale(1);
    rectHand->SetLocalEuler({0, 0, 0});
    heights.push_back(screen.Size().y * kFreeHintHeight);
    for (float share = kHintStep; share < 1; share += kHintStep) heights.push_back(screen.Size().y * share);
    heights.push_back(screen.min.y + half.y + kHintMargin);
  } else {
    const float side = target.Center().y < screen.Center().y ? 1 : -1;
    const float edge = target.Center().y + side * target.Size().y / 2;
    // The hint keeps clear of the hand as it does of the texts.
    texts.push_back(PlaceHand(target, side, texts, screen));
    const float farEdge = target.Center().y - side * target.Size().y / 2;
    // Beside the target first, then farther out on either side.
    heights = {edge + side * kHintDistance, farEdge - side * kFarHintDistance};
    for (float away = kHintStep * screen.Size().y; away < screen.Size().y; away += kHintStep * screen.Size().y) {
      heights.push_back(edge + side * (kHintDistance + away));
      heights.push_back(farEdge - side * (kFarHintDistance + away));
    }
  }
  const auto covered = [&](float height) {
    const Vec2 middle{screen.Center().x, height};
    return CountCovered(texts, {middle - half, middle + half}, screen);
  };
  // The first place wins a tie, so that a hint stays beside its target when nothing is clear.
  goTextContent->SetPosition({screen.Center().x, *std::ranges::min_element(heights, {}, covered), 0});
}

Rect TutorialHandler::PlaceHand(const Rect& target, float side, const std::vector<Rect>& texts, const Rect& screen) {
  const Vec2 middle = target.Center(), reach = target.Size() / 2.0f - kHandOverlap;
  const std::array poses{
      HandPose{{middle.x, middle.y + side * reach.y}, {0, side}},
      HandPose{{middle.x, middle.y - side * reach.y}, {0, -side}},
      HandPose{{middle.x + reach.x, middle.y}, {1, 0}},
      HandPose{{middle.x - reach.x, middle.y}, {-1, 0}},
  };
  const Vec2 size = rectHand->ChildCount() > 0 ? rectHand->Child(0)->Rect().Size() : Vec2(0);
  const HandPose& pose = *std::ranges::min_element(
      poses, {}, [&](const HandPose& each) { return CountCovered(texts, HandBox(each, size), screen); });
  rectHand->SetPosition({pose.tip, 0});
  // The picture hangs down from the fingertip: it is flipped to reach up, and turned to reach sideways.
  rectHand->SetLocalScale({1, pose.away.y > 0 ? -1.0f : 1.0f, 1});
  rectHand->SetLocalEuler({0, 0, pose.away.x * kQuarterTurn});
  return HandBox(pose, size);
}

}  // namespace qv
