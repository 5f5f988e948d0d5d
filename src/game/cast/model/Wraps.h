#pragma once

#include "game/cast/model/Solids.h"

/// The shapes that lie on a surface.
namespace qv::cast {

/// Fills an outline, drawn as seen from the front. The whole outline must be in sight of its middle.
Mesh BuildPatch(const Draft& draft);
/// Strokes a path, drawn as seen from the front.
Mesh BuildLine(const Draft& draft);
/// Covers the surface from its top down to an inked edge, whose path is in degrees from the front and height.
Mesh BuildShell(const Draft& draft);

}  // namespace qv::cast
