#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/files/WriteFault.h"

namespace qv {

class Label;
class NodeSpec;

/// Tells the player, over every scene, that what they earn is not being saved, and what to do about it. It lies at the
/// top, or at the bottom where a popup's words would lie under it. It takes no touches, and after a while makes way for
/// a small warning that brings it back, placed where it covers no control or text of the screens under it; both go
/// once the save is written.
///
/// When some of the save could not be read at launch, a dialog says so once, in the menu, until the player has read it.
class SaveNotice : public Component {
 public:
  void Start() override;
  void OnWarningClick() { isAsked_ = true; }
  void OnUnreadableRead();

  /// The notice's text for each cause.
  static const char* TextOf(WriteFault fault);
  /// The dialog's text for the groups of the save that could not be read.
  static std::string UnreadableText(const std::vector<std::string>& groups);

  Ref<Node> goSheet;
  Ref<Node> goWarning;
  Ref<Label> txtCause;
  Ref<Node> goUnreadable;
  Ref<Label> txtUnreadable;

 private:
  Routine Watch();
  Routine TellUnreadable();
  Routine KeepWarningClear();
  void PlaceWarning();
  Routine KeepSheetClear();
  /// The top, where a notice is looked for, unless it would lie over a popup's words there and the bottom is clear.
  Vec2 SheetEdge();
  void PlaceSheet();

  bool isAsked_ = false;
  std::optional<Vec2> warningPlace_;
};

NodeSpec SaveNoticeView(SaveNotice& ui);

}  // namespace qv
