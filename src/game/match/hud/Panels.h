#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;
class MedalBar;
class NodeSpec;
class Slider;

/// One team of a battle: who it is, its score and its streak.
class TeamPanel : public Component {
 public:
  void SetPlayer(const std::string& name, const std::string& idAvatar);
  void ShowStreak(float progress, int level);

  Ref<Label> txtName, txtStreak;
  Ref<Image> imgAvatar;
  Ref<Slider> sliderStreak;
  Ref<MedalBar> score;

 private:
  Tween sliding_;
};

/// The streak of a solo match.
class StreakBadge : public Component {
 public:
  void Show(float progress, int level);

  Ref<Label> txtXStreak;
  Ref<Image> imgStreak;
  Ref<Node> goVFXStreak;

 private:
  Tween filling_;
};

NodeSpec TeamPanelView(TeamPanel& panel, Color color);
NodeSpec SoloScoreView(Ref<MedalBar>& score);
NodeSpec StreakBadgeView(StreakBadge& badge);

}  // namespace qv
