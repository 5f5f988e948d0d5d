#pragma once

#include "engine/scene/Component.h"

namespace qv {

class NodeSpec;

/// The device's own question about notifications. It blocks nothing, and stays until it is answered.
class PermissionPrompt : public Component {
 public:
  void Start() override { StartRoutine(Watch()); }
  void Answer(bool isAllowed);

  Ref<Node> goSheet;

 private:
  Routine Watch();
};

NodeSpec PermissionPromptView(PermissionPrompt& ui);

}  // namespace qv
