#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;
class NodeSpec;

/// The hub's arena widget: the arena's name over the trophies on the way to the next.
class ProgressionArena : public Component {
 public:
  /// For the tutorial's copy: counts the trophies up from nothing, and stops being a button.
  void OnSetup();
  void ShowProgress(int trophies, int goal);

  Ref<Label> txtArena, txtProgress;
  Ref<Image> imgProgress;
  Ref<Node> transIconArena;
};

NodeSpec ProgressionArenaView(ProgressionArena& widget);

}  // namespace qv
