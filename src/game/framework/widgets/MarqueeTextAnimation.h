#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace qv {

class Label;
class NodeSpec;

/// Runs a text that is too long for its label leftwards without end.
class MarqueeTextAnimation : public Component {
 public:
  /// Measures the text again; call it after changing the text of one that is showing.
  void Restart();
  void MoveText();
  void ResetText();

  void OnEnable() override { Restart(); }

  Ref<Label> txtContent;
  /// The two moving copies, made when they are first needed.
  Ref<Label> txtAnim;
  Ref<Label> txtFollowAnim;
  float textWidth = 0;
  bool isScrolling = false;
  /// The gap between the copies.
  float delta = 25;
  /// In units a second.
  float speed = 65;

 private:
  Routine Measure();
  void SetScrolling(bool scrolls);
  void PlaceCopy(Ref<Label>& copy, float x);

  Tween move_;
};

/// The label on one line, in a clipped strip as wide as its parent.
NodeSpec Marquee(NodeSpec label, float height = 56);

}  // namespace qv
