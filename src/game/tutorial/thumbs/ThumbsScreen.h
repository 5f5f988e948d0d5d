#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/framework/screens/BaseUI.h"

namespace qv {

class Animator;
class NodeSpec;

/// A screen between two sliding bands that asks for both thumbs on the lanes. Space stands in for the left one.
class ThumbsScreen : public BaseUI {
 public:
  /// The thumbs' animators answer this flag, and rest in this state.
  static constexpr const char* kThumbHeld = "WhenHold";
  static constexpr const char* kThumbResting = "UI";
  static constexpr float kBandsSeconds = 0.5f;

  /// Lane 0 is the left thumb.
  virtual void OnTapClickedDown(int lane) = 0;
  virtual void OnTapClickedUp(int lane);
  /// Slides the bands in and asks for both thumbs.
  Routine PlayAnimationTap();

  void Update() override;

  /// The seconds before the thumbs appear.
  float timerPlayAnimation = 0;
  int countBtnClick = 0;
  Ref<Animator> animatorLeftHand, animatorRightHand;
  Ref<Node> rectBlurTop, rectBlurBot;
  Ref<Node> goGuideThumb;
  std::vector<Ref<Node>> lsRectHands;

 protected:
  void SetPositionHand();
  void ShowThumb(int lane, bool isHeld);
  void SlideBandsOut(float seconds, float delay);
};

NodeSpec Thumbs(ThumbsScreen& ui);
/// Along the top or the bottom edge.
NodeSpec Band(NodeSpec content, Vec2 edge, float height);

}  // namespace qv
