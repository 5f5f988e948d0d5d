#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace qv {

class NodeSpec;

/// The device's own question about notifications: a dialog of its own, over the game. The question waits for a calm
/// moment, where it covers no play; the settings that the player opens come at once. It stays until it is answered.
class PermissionPrompt : public Component {
 public:
  void Start() override { StartRoutine(Watch()); }
  void Answer(bool isAllowed);

  /// The hub with nothing open over it, once the first lessons are over.
  static bool IsCalm();
  /// The hub with nothing open over it and no lesson on it: where a dialog over the game covers no play. It is so for
  /// `kCalmSeconds` before one comes, as a visit's own popups open one after another.
  static bool IsHubCalm();
  static constexpr double kCalmSeconds = 1.5;
  /// Until `isDue` holds, and still holds `kCalmSeconds` later.
  static Routine UntilCalm(std::function<bool()> isDue);

  Ref<Node> goSheet;

 private:
  Routine Watch();
};

NodeSpec PermissionPromptView(PermissionPrompt& ui);

}  // namespace qv
