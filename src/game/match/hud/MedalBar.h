#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;
class NodeSpec;
struct ConfigStreakData;

/// One side's score, and the bar along which it wins its four medals.
class MedalBar : public Component {
 public:
  void OnSetUp(const ConfigStreakData& rules);
  /// `score` is a whole number.
  void Show(const std::string& score);
  void Fill();
  int MedalsWon() const;
  float FillAmount() const;

  Ref<Label> txtScore;
  Ref<Image> imgProgressScore;
  std::vector<Ref<Node>> lsMedalProgressScores;

 private:
  float maxScore = 0;
  /// The bar's start and then the medals, as fractions of `maxScore`.
  std::vector<float> lsPercentConfigScore;
  Tween filling_;
};

/// With a point before its last three digits.
std::string PointedScore(std::string score);

/// The score over the bar. `indent` leaves room at the score's left.
NodeSpec MedalBarView(MedalBar& bar, Color color, float indent);

}  // namespace qv
