#include "game/match/stage/StageCameras.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/match/stage/StageLayout.h"
#include "game/theme/Palette.h"

namespace qv::stage {
namespace {

constexpr float kDistance = 16;
constexpr float kPitchDegrees = 13;
constexpr Vec3 kTarget{0, 0.5f, 0};
/// Half the width that is seen at the target.
constexpr float kHalfWidth = 4;
/// The picture reaches from this far up the canvas to its top, so its middle moves with the canvas's, as the lanes do.
constexpr float kPictureFoot = 672;

/// Keeps the stage as wide as the screen, however tall that is.
class FitWidth : public Component {
 public:
  void LateUpdate() override {
    Camera& camera = *GetNode()->Get<Camera>();
    camera.viewport.min.y = kPictureFoot / Screen::Size().y;
    const Vec2 size = camera.ScreenRect().Size();
    camera.fieldOfView = 2 * Degrees(std::atan(kHalfWidth * size.y / size.x / kDistance));
  }
};

/// Stands with the stage's camera and sees with its eyes what does not move, so that it is kept from frame to frame.
void AddStillCamera(Node& stage, std::string name, int layer, int depth) {
  Node& node = *stage.AddChild(std::move(name));
  Camera& camera = *node.Add<Camera>();
  camera.layerMask = Camera::LayerBit(layer);
  camera.depth = depth;
  node.Add<FitWidth>();
}

}  // namespace

SpriteRenderer* BuildBackdrop(Node& node, int layer, int depth) {
  node.layer = layer;
  Camera& camera = *node.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = Screen::kMinHeight / 2;
  camera.layerMask = Camera::LayerBit(layer);
  camera.depth = depth;
  camera.clearColor = palette::kInk;

  Node& picture = *node.AddChild("Picture");
  picture.SetLocalPosition({0, 0, 1});
  return picture.Add<SpriteRenderer>(TextureRegion(), Vec2(Screen::kWidth, Screen::kMinHeight));
}

Camera* BuildStageCamera(Node& node) {
  node.SetLocalEuler({kPitchDegrees, 0, 0});
  node.SetLocalPosition(kTarget - node.LocalRotation() * Vec3(0, 0, kDistance));
  Camera* camera = node.Add<Camera>();
  camera->layerMask = Camera::LayerBit(kLayer);
  camera->depth = kDepth;
  camera->clearsDepth = false;
  node.Add<FitWidth>();

  AddStillCamera(node, "Scenery", kSceneryLayer, kSceneryDepth);
  AddStillCamera(node, "Podium", kPodiumLayer, kPodiumDepth);
  return camera;
}

}  // namespace qv::stage
