#include "drive/Targets.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"

namespace qv::drive {
namespace {

using Reaches = std::function<bool(const Node&, Vec2)>;

/// Compares as the nodes are drawn: by layer, then by their places in the tree.
std::vector<int> DrawOrder(const Node& node) {
  std::vector<int> order;
  for (const Node* step = &node; step->Parent(); step = step->Parent()) {
    Canvas* canvas = step->Get<Canvas>();
    const bool isLayer = canvas && canvas->IsLayer();
    order.insert(order.begin(), isLayer ? IndexOf(Canvas::Layers(), canvas) : step->SiblingIndex());
    if (isLayer) break;
  }
  return order;
}

bool IsUncovered(const Node& node, Vec2 point) {
  const Node* hit = ui::HitTest(point);
  return !hit || hit->IsInside(&node) || DrawOrder(*hit) <= DrawOrder(node);
}

/// A press there goes to the node, to something in it, or to the control that it is part of.
bool TakesPress(const Node& node, Vec2 point) {
  const Node* target = ui::PressTargetAt(point);
  return target && (target->IsInside(&node) || node.IsInside(target)) && IsUncovered(node, point);
}

bool IsPressTarget(const Node& node, Vec2 point) { return ui::PressTargetAt(point) == &node; }
bool IsCaughtBy(const Node& node, Vec2 point) {
  const Node* hit = ui::HitTest(point);
  return hit && hit->IsInside(&node);
}

/// The middle if that will do, since an element may be partly covered.
std::optional<Vec2> FindPoint(const VisibleElement& element, const Reaches& reaches) {
  constexpr float kPlaces[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  for (const float y : kPlaces) {
    for (const float x : kPlaces) {
      const Vec2 point = element.rect.min + element.rect.Size() * Vec2(x, y);
      if (reaches(*element.node, point)) return point;
    }
  }
  return std::nullopt;
}

/// `matches` run back to front; each of `ways` is tried on all of them before the next.
Aim AimAt(const std::vector<VisibleElement>& matches, std::initializer_list<Reaches> ways) {
  if (matches.empty()) return {.obstacle = "nothing like it is on screen"};
  for (const Reaches& reaches : ways) {
    for (const VisibleElement& match : std::views::reverse(matches)) {
      const std::optional<Vec2> point = FindPoint(match, reaches);
      if (!point) continue;
      // A player waits, as for a popup to pop in, until a control that has just appeared answers presses.
      if (ui::IsSettlingAt(*point)) return {.obstacle = match.node->Path() + " takes no press yet"};
      return {point};
    }
  }
  const Node* hit = ui::HitTest(matches.back().rect.Center());
  return {.obstacle = "a touch on " + matches.back().node->Path() + " lands on " + (hit ? hit->Path() : "nothing")};
}

void CollectNodes(Node& node, const std::string& pathEnd, std::vector<VisibleElement>& matches) {
  if (!node.IsActive()) return;
  if (node.HasRect() && ("/" + node.Path()).ends_with("/" + pathEnd)) {
    const Rect rect = node.Rect().WorldRect().Intersection({{0, 0}, Screen::Size()});
    if (!rect.IsEmpty()) matches.push_back({&node, rect});
  }
  for (Node* child : node.Children()) CollectNodes(*child, pathEnd, matches);
}

}  // namespace

Aim AimAtText(const std::string& text) {
  std::vector<VisibleElement> matches = ui::VisibleLabels();
  std::erase_if(matches, [&](const VisibleElement& label) { return label.text != text; });
  return AimAt(matches, {TakesPress, IsUncovered});
}

Aim AimAtNode(const std::string& pathEnd) {
  std::vector<VisibleElement> matches;
  for (const Scene* scene : Scenes::Loaded()) CollectNodes(*scene->Root(), pathEnd, matches);
  std::ranges::sort(matches, {}, [](const VisibleElement& match) { return DrawOrder(*match.node); });
  return AimAt(matches, {IsPressTarget, TakesPress, IsCaughtBy});
}

std::vector<LiveControl> LiveControls() {
  std::vector<LiveControl> controls;
  for (const VisibleElement& element : ui::VisibleControls()) {
    const Control* control = element.node->Get<Control>();
    if (control && !control->IsInteractable()) continue;
    if (const std::optional<Vec2> point = FindPoint(element, IsPressTarget))
      controls.push_back({element.node->Path(), *point});
  }
  return controls;
}

}  // namespace qv::drive
