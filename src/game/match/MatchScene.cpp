#include "game/match/MatchScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/NodeSpec.h"
#include "game/framework/screens/UIIngameManager.h"

namespace qv {

void BuildMatchScene(Node& root) {
  Node& canvas = *root.AddChild("Canvas");
  canvas.Add<Canvas>();
  Group().Stretch().Named("Screens").BuildUnder(canvas).Add<UIIngameManager>();
}

}  // namespace qv
