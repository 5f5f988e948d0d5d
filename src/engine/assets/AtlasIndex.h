#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

/// The content folder of the atlases: `<atlas>.json` beside the pages that it names.
inline constexpr std::string_view kAtlasFolder = "art";

struct AtlasSpriteEntry {
  std::string name;
  /// Its place on the page, in pixels from the top left.
  int x = 0;
  int y = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  /// Its size and slice borders, in canvas units.
  float width = 0;
  float height = 0;
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  /// No texel lets anything through, so it may be drawn without blending.
  bool opaque = false;
  /// The corners of a convex polygon around all that shows of it, x and y in turn, as fractions of its size from the
  /// bottom left and anticlockwise; empty when the whole rectangle is drawn.
  std::vector<float> outline;

  QV_FIELDS(name, x, y, pixelWidth, pixelHeight, width, height, left, top, right, bottom, opaque, outline)
};

struct AtlasPageEntry {
  std::string file;
  int width = 0;
  int height = 0;
  std::vector<AtlasSpriteEntry> sprites;

  QV_FIELDS(file, width, height, sprites)
};

struct AtlasIndex {
  std::vector<AtlasPageEntry> pages;

  QV_FIELDS(pages)
};

}  // namespace qv
