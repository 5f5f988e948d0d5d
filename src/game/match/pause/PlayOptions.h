#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class NodeSpec;
class Slider;

/// A popup with the three switches and the slider that moves the hit line. It saves them when it closes.
class PlayOptions : public BaseUI {
 public:
  void OnHide() override;

  void SetHaptic();
  void SetSFX();
  void SetBGM();
  void OnUpdateSlider();

  Ref<Slider> sliderPerfectBar, sliderHaptic, sliderSound, sliderMusic;

 protected:
  /// As the save has them.
  void ShowOptions();
};

NodeSpec PlayOptionsList(PlayOptions& ui);

}  // namespace qv
