#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/framework/screens/BaseUI.h"

namespace qv {

class Label;
class NodeSpec;

/// How far below the top of a screen of that size a toast of that size lies, in the middle of its width: the highest
/// place where it covers none of the texts, or else the one where it covers the least of them.
float ToastDrop(Vec2 screen, Vec2 toast, std::span<const Rect> texts);

/// The toast of an achievement's reached step, where it covers nothing that the player reads. It takes no touches,
/// and leaves by itself.
class UINotifyAchievement : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;

  Ref<Node> goToast;
  Ref<Label> txtTitle;

 private:
  void PlaceClearOfTexts();
  Routine HideSoon();

  /// The toast's anchored position at rest.
  Vec2 place_{0};
};

NodeSpec NotifyAchievementView(UINotifyAchievement& ui);

}  // namespace qv
