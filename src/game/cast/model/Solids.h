#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "game/cast/CastBook.h"
#include "game/cast/model/Detail.h"
#include "game/cast/model/Paint.h"

namespace qv::cast {

/// A shape with its names looked up.
struct Draft {
  const Shape& shape;
  Detail detail;
  /// One for each band, the last serving the rest; never empty.
  std::vector<Paint> paints;
  /// Its path, already stretched by its size.
  std::vector<Vec2> path;
  Surface surface;

  bool IsCloseUp() const { return detail == Detail::CloseUp; }
  Paint PaintOf(std::size_t band) const { return paints[std::min(band, paints.size() - 1)]; }
};

Mesh BuildBall(const Draft& draft);
/// Turns a profile of (radius, height) points, listed from the top, about the y axis.
Mesh BuildLathe(const Draft& draft);
/// Runs through (x, y, z, radius) points, with round ends.
Mesh BuildTube(const Draft& draft);
/// Puffs a flat outline up like a cushion.
Mesh BuildPlate(const Draft& draft);

}  // namespace qv::cast
