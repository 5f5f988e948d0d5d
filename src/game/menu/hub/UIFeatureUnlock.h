#pragma once

#include "game/framework/screens/BaseUI.h"
#include "game/framework/screens/MenuParams.h"

namespace qv {

class CanvasGroup;
class Image;
class Label;
class NodeSpec;
class SkeletonGraphic;

/// Announces a tab or the arena list, flies its icon to its place and starts the tutorial on it.
class UIFeatureUnlock : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnEndAnimation();

  Ref<Node> transFeatureUnlock;
  Ref<Image> imgIcon, imgIconShadow, imgFrame;
  Ref<Label> txtFeature;
  Ref<SkeletonGraphic> skeletonAnimation;
  /// All but the icon, which fades as the icon leaves.
  Ref<CanvasGroup> scenery;
  /// The scenery and the icon.
  Ref<Node> goShow;

 private:
  Routine Present();
  Node* FlightTarget() const;
  void OnArrived();

  UIFeatureUnlockParam uiParam;
};

NodeSpec FeatureUnlockView(UIFeatureUnlock& ui);

}  // namespace qv
