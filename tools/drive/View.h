#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv::drive {

struct ViewItem {
  std::string path;
  std::string text;
  /// Left, top, width and height, in canvas units from the top left.
  std::vector<int> rect;
  QV_FIELDS(path, text, rect)
};

/// What the player sees, each list back to front.
struct View {
  static View Now();

  std::string scene;
  std::vector<std::string> screens;
  std::vector<ViewItem> labels;
  std::vector<ViewItem> buttons;
  QV_FIELDS(scene, screens, labels, buttons)
};

std::vector<std::string> VisibleScreens();
/// A few lines for a failure's report.
std::string DescribeView();

}  // namespace qv::drive
