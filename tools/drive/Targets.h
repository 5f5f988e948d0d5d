#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace qv::drive {

/// Where to put a finger, or why there is no such place.
struct Aim {
  std::optional<Vec2> point;
  std::string obstacle;
};

struct LiveControl {
  std::string path;
  Vec2 point;
};

/// At the topmost uncovered label with just this text; one on a control comes before one that is not.
Aim AimAtText(const std::string& text);
/// At the topmost uncovered node whose path ends so.
Aim AimAtNode(const std::string& pathEnd);
/// A point on each control that would answer a touch.
std::vector<LiveControl> LiveControls();

}  // namespace qv::drive
