/*
 * Builds the start screen: a pulsing title with the back button above, a hint below, and the
 * thumbs between the bands.
 */
#include "game/theme/Kit.h"
#include "game/tutorial/thumbs/UITapToStart.h"

namespace qv {

NodeSpec TapToStartView(UITapToStart& ui) {
  constexpr float kTopBandHeight = 230;
  constexpr float kBottomBandHeight = 120;
  // PlayAnimationTap waits this long, which keeps the thumbs hidden until the bands have arrived.
  ui.timerPlayAnimation = ThumbsScreen::kBandsSeconds;
  return Group({
      Band(Group({Pulsing(Shout("Tap to start", Hue::Gold, 96)),
                  BackButton().At(anchor::kLeft, {metrics::kGap, 0}).OnClick(ui, &UITapToStart::OnBackClicked)})
               .Stretch(),
           anchor::kTop, kTopBandHeight)
          .Into(ui.rectBlurTop),
      Band(Subtitle("Hold both thumbs down, or the mouse and Space"), anchor::kBottom, kBottomBandHeight)
          .Into(ui.rectBlurBot),
      Thumbs(ui),
  });
}

}  // namespace qv
