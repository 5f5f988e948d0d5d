#pragma once

#include "engine/scene/Component.h"

namespace qv {

class CanvasGroup;
class Image;
class Label;
class NodeSpec;

/// The numbers before a song, and the sign that follows them.
class Countdown : public Component {
 public:
  static constexpr float kGoSeconds = 0.4f;

  /// One number a second. It returns as the sign appears.
  Routine CountToGo();
  void ShowNumber(int number);
  void ShowGo();

  Ref<Node> goNumber;
  Ref<Label> txtNumber;
  Ref<Image> imgWave;
  Ref<CanvasGroup> goSign;
};

NodeSpec CountdownView(Countdown& countdown);

}  // namespace qv
