#pragma once

#include "engine/scene/Component.h"
#include "platform/files/WriteFault.h"

namespace qv {

class Label;
class NodeSpec;

/// Tells the player, over every scene, that what they earn is not being saved, and what to do about it. It takes no
/// touches, and after a while makes way for a small warning that brings it back; both go once the save is written.
class SaveNotice : public Component {
 public:
  void Start() override { StartRoutine(Watch()); }
  void OnWarningClick() { isAsked_ = true; }

  /// The notice's text for each cause.
  static const char* TextOf(WriteFault fault);

  Ref<Node> goSheet;
  Ref<Node> goWarning;
  Ref<Label> txtCause;

 private:
  Routine Watch();

  bool isAsked_ = false;
};

NodeSpec SaveNoticeView(SaveNotice& ui);

}  // namespace qv
