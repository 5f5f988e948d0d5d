#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace qv {

class CanvasGroup;
class Image;
class Label;
class NodeSpec;

/// Slides in from its side of the screen to tell which card's skill has fired.
class SkillBanner : public Component {
 public:
  void Show(const std::string& idCard, const std::string& nameSkill, const std::string& skillID, int rarity);

  /// -1 at the left edge, 1 at the right.
  float side = -1;
  Ref<Label> txtSkill, txtSkillID;
  Ref<Image> imgCardActiveSkill, imgFrameSkill;

 private:
  Tween showing_;
};

/// Rises across the stage with the new stage's name.
class StageBanner : public Component {
 public:
  void Show(const std::string& name);
  /// At once, wherever it had got to.
  void Hide();

  Ref<Node> goStatusStage;
  Ref<Label> txtStatusStage;
  Ref<Image> imgShade;
  Ref<CanvasGroup> lettering;
  /// The stage's name where it stands while no banner flies; it steps aside for the banner, which says the same.
  Ref<Node> goStandingName;

 private:
  void ShowStandingName(bool isShown);

  Tween showing_;
};

/// Cheers each time the player's streak reaches a higher level.
class StreakBanner : public Component {
 public:
  void ShowLevel(int level);

  Ref<Node> goCheer;
  Ref<Label> txtCheer;

 private:
  int level_ = 1;
  Tween showing_;
};

NodeSpec SkillBannerView(SkillBanner& banner, float side);
NodeSpec StageBannerView(StageBanner& banner);
NodeSpec StreakBannerView(StreakBanner& banner);

}  // namespace qv
