#include "game/app/Registry.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NodeSpec.h"
#include "game/cast/Characters.h"
#include "game/framework/screens/UIManager.h"
#include "game/theme/KitSheet.h"
#include "monitor/scripts/MonitorTestScene.h"

namespace qv {
namespace {

void BuildKitScene(Node& root) {
  Node& canvas = *root.AddChild("Canvas");
  canvas.Add<Canvas>();
  KitSheetView().BuildUnder(canvas).Rect().Stretch();
  Node& screens = *canvas.AddChild("Screens");
  screens.Rect().Stretch();
  screens.Add<UIManager>();
}

}  // namespace

void RegisterScenesAndTemplates() {
  Scenes::Register(kKitScene, BuildKitScene);
  Scenes::Register("MonitorTest", BuildMonitorTestScene);
  RegisterCharacterTemplates();
}

}  // namespace qv
