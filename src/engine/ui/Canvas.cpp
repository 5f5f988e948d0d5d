/*
 * Enabled canvases stand in one shared list, in the order of enabling. `Layers` picks and sorts
 * from it afresh at each call, and those with no canvas above them are fitted to the screen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace qv {
namespace {

std::vector<Canvas*> enabled;

}  // namespace

bool Canvas::IsOutermost() const {
  const Node* parent = GetNode()->Parent();
  // The search starts at the parent, so that this canvas is not counted itself.
  return !parent || !parent->GetInParent<Canvas>();
}

std::vector<Canvas*> Canvas::Layers() {
  std::vector<Canvas*> layers;
  for (Canvas* canvas : enabled) {
    if (!canvas->IsLayer() || canvas->GetNode()->IsDestroyed()) continue;
    // Goes in behind its equals: orders 0, 5 and 0 come out as 0, 0, 5, with the later 0 second.
    layers.insert(std::ranges::upper_bound(layers, canvas->sortingOrder, {}, &Canvas::sortingOrder), canvas);
  }
  return layers;
}

void Canvas::FitAllToScreen() {
  for (Canvas* canvas : enabled) canvas->FitToScreen();
}

// Its children wake after it, and may read their rectangles as they do.
void Canvas::Awake() { FitToScreen(); }

void Canvas::OnEnable() {
  enabled.push_back(this);
  FitToScreen();
}

void Canvas::OnDisable() { std::erase(enabled, this); }

void Canvas::FitToScreen() {
  if (!IsOutermost()) return;
  layout::SetFixedSize(*GetNode(), kHorizontal, Screen::Size().x);
  layout::SetFixedSize(*GetNode(), kVertical, Screen::Size().y);
  GetNode()->Rect().SetPlacement({.anchoredPosition = Screen::Size() / 2.0f, .sizeDelta = Screen::Size()});
}

}  // namespace qv
