#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/rhythm/scoring/TrackComboIndex.h"

namespace qv {

class Image;
class Label;
class NodeSpec;

/// The grade of each hit, and the run of Perfects, which grows more showy tier by tier.
class HitFeedback : public Component {
 public:
  void Show(TrackComboIndex grade);

  /// Perfects in a row.
  int countCombo = 0;
  /// The run at which each tier begins.
  std::vector<int> lsValueCombo;

  Ref<Node> goTextCombo;
  /// Shown afresh at each hit, which makes it pop.
  Ref<Node> goPerfect;
  Ref<Label> txtGrade;
  Ref<Image> imgCombo;
  /// One of each for every tier.
  std::vector<Ref<Node>> lsGOVFXCombo;
  std::vector<Ref<Label>> lsTextCombo;

 private:
  void ShowRun();

  Tween shrinking_;
  Tween flashing_;
};

/// The combo, beside the lanes.
class ComboCounter : public Component {
 public:
  void Show(const std::string& combo);

  Ref<Node> goCounter;
  Ref<Label> txtCombo;
};

NodeSpec HitFeedbackView(HitFeedback& feedback);
NodeSpec ComboCounterView(ComboCounter& counter);

}  // namespace qv
