#pragma once

#include "engine/scene/Component.h"

namespace qv {

class CanvasGroup;
class Image;
class NodeSpec;

/// Waits on the line for the lesson's next note, and mimes how it is played.
class LessonHand : public Component {
 public:
  void LateUpdate() override;

  Ref<CanvasGroup> group;
  Ref<Node> rectHand;
  Ref<Image> imgRing;
};

/// For a parent that covers the screen.
NodeSpec LessonHandView(LessonHand& hand);
/// A hand whose fingertip lies on its parent's middle.
NodeSpec PointingHand();

}  // namespace qv
