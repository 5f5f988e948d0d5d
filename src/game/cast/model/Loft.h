#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "game/cast/model/Paint.h"

namespace qv::cast {

/// A closed row of points. One whose points all coincide is a pole.
struct Ring {
  std::vector<Vec3> points;
  /// Of the band from here to the next ring.
  Paint paint;
};

MeshVertex PaintedVertex(Vec3 position, Vec3 normal, Paint paint);

/// Stretches a skin over rings of equally many points. With the rings going down, the outside is the side from which
/// their points run leftwards.
Mesh Loft(const std::vector<Ring>& rings);

}  // namespace qv::cast
