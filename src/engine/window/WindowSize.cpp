#include "engine/window/WindowSize.h"

#include <algorithm>

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv {
namespace {

/// At 60 frames a second a worker draws about this many pixels of a battle, with room to spare.
constexpr int kPixelsPerWorker = 65'000;
constexpr int kFewestWorkers = 4;

}  // namespace

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
  const std::vector<std::string> sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  const glm::ivec2 size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
  if (size != glm::clamp(size, kMinWindowSide, kMaxWindowSide)) return std::nullopt;
  return size;
}

int RenderWorkersFor(glm::ivec2 pixels, unsigned cores) {
  const int wanted = (pixels.x * pixels.y + kPixelsPerWorker - 1) / kPixelsPerWorker;
  return std::clamp(wanted, std::min(kFewestWorkers, static_cast<int>(cores)), std::max(1, static_cast<int>(cores)));
}

}  // namespace qv
