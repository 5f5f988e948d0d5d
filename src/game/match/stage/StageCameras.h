#pragma once

namespace qv {
class Camera;
class Node;
class SpriteRenderer;
}  // namespace qv

namespace qv::stage {

/// Makes the node a camera that fills the screen with one picture, and returns that picture's renderer.
SpriteRenderer* BuildBackdrop(Node& node, int layer, int depth);
/// Makes the node the camera that shows the whole stage above the lanes, in a window of any shape.
Camera* BuildStageCamera(Node& node);

}  // namespace qv::stage
