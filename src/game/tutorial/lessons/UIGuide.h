#pragma once

#include <string_view>
#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class CanvasGroup;
class Image;
class Label;
class NodeSpec;
class SkeletonGraphic;
struct Sprite;

/// Explains one technique before a match, and starts the lesson or the countdown when it closes.
class UIGuide : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;
  void PlayAnimation(std::string_view name, bool loop);

  /// One for each guide; null where the guide is animated.
  std::vector<const Sprite*> lsSpriteGuides;
  Ref<Image> imgGuide;
  Ref<SkeletonGraphic> skeletonGraphic;
  Ref<Label> txtTitle, txtDescription;
  int indexGuide = 0;
  Ref<CanvasGroup> canvasGroupFrame, canvasGroupBtnOk;

 private:
  void StartMatch();

  bool isClosing_ = false;
};

NodeSpec GuideView(UIGuide& ui);

}  // namespace qv
