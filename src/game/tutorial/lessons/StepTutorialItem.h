#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/rhythm/LessonSteps.h"

namespace qv {

class Label;

/// The lesson's one line of instruction.
class StepTutorialItem : public Component {
 public:
  void OnShowTextTutorial(TextStepTutorialIndex index);

  std::string strReady = "GET READY";
  std::string strTapNow = "TAP NOW!";
  std::string strTapIn = "TAP IN ";
  std::string strRemind = "TAP TILES ON\n THE PERFECT ZONE";
  Ref<Label> txtTutorialStep;
  Ref<Node> rectShadowText;
  /// The lesson's notes played so far.
  int countNote = 0;

 private:
  Routine CountdownTapIn();
  void Show(const std::string& instruction, Color color);

  RoutineHandle countdown_;
};

}  // namespace qv
