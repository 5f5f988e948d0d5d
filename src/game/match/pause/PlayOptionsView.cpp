/*
 * Lays out the list of options and ties each control to its field and its handler in PlayOptions.
 */
#include "engine/ui/Slider.h"
#include "game/match/pause/PlayOptions.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

/// How far the hit line moves either way, in the lanes' units.
constexpr float kHitLineReach = 0.6f;

// The range of -0.6 to 0.6 has the unmoved line at its centre. Each change calls OnUpdateSlider,
// so the line follows while the slider is being moved.
NodeSpec HitLineSlider(PlayOptions& ui) {
  return SliderField()
      .With<Slider>([](Slider& slider) { slider.SetRange(-kHitLineReach, kHitLineReach); })
      .Named("HitLine")
      .Into(ui.sliderPerfectBar)
      .On(&Slider::onValueChanged, ui, &PlayOptions::OnUpdateSlider);
}

}  // namespace

NodeSpec PlayOptionsList(PlayOptions& ui) {
  return List({
      SwitchRow("icon_music", "Music", ui.sliderMusic, {&ui, &PlayOptions::SetBGM}),
      SwitchRow("icon_sound", "Sound", ui.sliderSound, {&ui, &PlayOptions::SetSFX}),
      SwitchRow("icon_vibration", "Vibration", ui.sliderHaptic, {&ui, &PlayOptions::SetHaptic}),
      Well({Amount("icon_target", "Hit line"),
            Row({Subtitle("Lower"), HitLineSlider(ui).Grow(), Subtitle("Higher")}).Gap(metrics::kGap)})
          .Gap(0),
  });
}

}  // namespace qv
