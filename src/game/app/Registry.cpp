#include "game/app/Registry.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/framework/screens/UIManager.h"

namespace qv {
namespace {

void BuildKitScene(Node& root) {
  Node& canvas = *root.AddChild("Canvas");
  canvas.Add<Canvas>();
  Node& screens = *canvas.AddChild("Screens");
  screens.Rect().Stretch();
  screens.Add<UIManager>();
}

}  // namespace

void RegisterScenesAndTemplates() { Scenes::Register(kKitScene, BuildKitScene); }

}  // namespace qv
