#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Label;
class SkeletonGraphic;

/// Turns over the card art on its node.
class PlayAnimationSkeleton : public Component {
 public:
  Ref<SkeletonGraphic> skeletonAnimation;
  /// The card's picture makes the sound; its frame turns along in silence.
  bool isCard = false;
  /// Optional. Shown as the face appears.
  Ref<Label> txtNumber;

  /// Starts the reveal over. Every card is revealed alike, whatever the flag.
  void OnSetup(bool isPlayExplode);
  void SkipAnimationCard();

 private:
  Routine PlayAnim();
  void Play(const char* animation);
};

}  // namespace qv
