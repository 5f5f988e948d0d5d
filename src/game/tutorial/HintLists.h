#pragma once

#include <vector>

#include "engine/scene/Component.h"

// Two ways to step through a list of hints from a view's bindings.

namespace qv {

class TutorialItem : public Component {
 public:
  /// Shows the first hint.
  void OnSetup();
  void OnDoneStepTutorial();

  std::vector<Ref<Node>> lsGoTutorials;
  int indexStep = 0;
};

class TutorialOnBoardingController : public Component {
 public:
  void OnCloseTutorial();

  std::vector<Ref<Node>> lsGoTutorials;
  int indexTutorial = 0;
};

}  // namespace qv
