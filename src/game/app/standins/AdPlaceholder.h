/*
 * Holds the node references that the view fills in and the code shows, hides or updates while an
 * ad from the local network plays.
 */
#pragma once

#include "engine/ui/NodeSpec.h"
#include "platform/ads/AdNetwork.h"

namespace qv {

class Image;
class Label;
class PlaceholderAds;

/// Draws the ads of the local ad network.
class AdPlaceholder : public Component {
 public:
  static constexpr double kRewardedSeconds = 5;
  static constexpr double kOtherSeconds = 3;

  Ref<Node> goAd;
  Ref<Node> goBanner;
  Ref<Node> goCountdown;
  Ref<Node> goContinue;
  Ref<Label> txtStatus;
  Ref<Image> imgProgress;

  void Awake() override;
  void OnCloseClicked();

 private:
  Routine Play(AdFormat format);

  Ref<PlaceholderAds> network_;
  // True once the current ad's countdown has run to its end.
  bool isWatched_ = false;
};

NodeSpec AdPlaceholderView(AdPlaceholder& ad);

}  // namespace qv
