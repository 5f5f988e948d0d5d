/*
 * Takes a snapshot of what is on screen, both as data and as text for a failure's report.
 * View::Now joins the active scene with the screens, labels and controls, and DescribeView sets
 * such a snapshot out in four lines.
 */
#include "drive/View.h"

#include <fmt/format.h>

#include "drive/Gestures.h"
#include "engine/core/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "game/framework/screens/BaseUI.h"

namespace qv::drive {
namespace {

std::vector<ViewItem> ItemsOf(const std::vector<VisibleElement>& elements) {
  std::vector<ViewItem> items;
  for (const auto& [node, rect, text] : elements) {
    // The engine's y grows upwards, so the top edge is `max.y`. On a screen 1000 high, a top edge
    // at 900 becomes 100.
    const Vec2 topLeft = FlipY({rect.min.x, rect.max.y});
    items.push_back(
        {node->Path(),
         text,
         {RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())}});
  }
  return items;
}

/// The last two names are as a rule enough for `tap node`.
std::string EndOfPath(const std::string& path) {
  const std::size_t last = path.rfind('/');
  // For "A/B/C" the last slash is at 3 and the one before it at 1, which gives "B/C". With a
  // single slash the inner search returns `npos`, and adding 1 wraps to 0, so the whole path
  // stays. A slash at 0 is handled apart, as `last - 1` would wrap around.
  return last == path.npos || last == 0 ? path : path.substr(path.rfind('/', last - 1) + 1);
}

}  // namespace

View View::Now() {
  return {Scenes::Active()->Name(), VisibleScreens(), ItemsOf(ui::VisibleLabels()), ItemsOf(ui::VisibleControls())};
}

std::vector<std::string> VisibleScreens() {
  std::vector<std::string> names;
  for (const Scene* scene : Scenes::Loaded()) {
    for (const BaseUI* screen : scene->Root()->GetAllInChildren<BaseUI>())
      names.emplace_back(EnumName(screen->uiIndex));
  }
  return names;
}

std::string DescribeView() {
  const View view = View::Now();
  std::vector<std::string> labels, buttons;
  for (const ViewItem& label : view.labels) labels.push_back(ToJson(label.text));
  for (const ViewItem& button : view.buttons) {
    buttons.push_back(button.text.empty() ? EndOfPath(button.path) : ToJson(button.text));
  }
  return fmt::format("  scene: {}\n  screens: {}\n  labels: {}\n  buttons: {}\n", view.scene,
                     fmt::join(view.screens, " "), fmt::join(labels, " "), fmt::join(buttons, " "));
}

}  // namespace qv::drive
