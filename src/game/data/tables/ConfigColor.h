#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace qv {

/// A colour theme of the notes. Textures are named like sprites.
struct NodeColor {
  int id = 0;
  Color colorNode;
  std::string textureNode;
  std::vector<std::string> lsTextureNotes;
  std::vector<Color> colorBgs;
  std::string spriteBG;
  QV_FIELDS(id, colorNode, textureNode, lsTextureNotes, colorBgs, spriteBG)
};

struct ConfigColor {
  std::vector<NodeColor> lsNodeColorXmas;
  /// The match backdrop of each arena.
  std::vector<std::string> lsBGStages;
  std::vector<NodeColor> lsNodeColors;
  QV_FIELDS(lsNodeColorXmas, lsBGStages, lsNodeColors)

  static const ConfigColor* Instance();

  const NodeColor& GetConfigColorByID(int id) const;
};

}  // namespace qv
