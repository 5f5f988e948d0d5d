/*
 * Lays out the revive offer: a dial that shows the time left, above the button that accepts. The
 * nodes are bound to UIRevive's fields, which its OnSetUp and Update then fill.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/pause/UIRevive.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

NodeSpec Dial(UIRevive& ui) {
  // Radial fill lets Update empty the gold circle by its fill amount, for example 0.4 with 2 of 5
  // seconds left.
  const NodeSpec timeLeft =
      Skin("circle").Tint(palette::kGold).With<Image>([](Image& image) { image.fillMethod = FillMethod::Radial; });
  return Stack({Rays(860, palette::kPink), Skin("circle").Tint(palette::kEdge), NodeSpec(timeLeft).Into(ui.imgProgress),
                Skin("circle", 28).Tint(palette::kInk), Pulsing(Icon("icon_heart", 330)).Nudge({0, -12}),
                Outlined(Caption({}, 150)).Into(ui.txtCountdown)})
      .Size(460)
      .Named("Countdown")
      .OnClick(ui, &UIRevive::OnCountdownClicked);
}

}  // namespace

NodeSpec ReviveView(UIRevive& ui) {
  // Both endings are built; OnSetUp leaves one of them active, by whether the price is 0.
  const NodeSpec wording =
      Row({Caption("Revive"), Caption("for free").Into(ui.goFreeRevive),
           Amount("gem", Caption().Into(ui.txtGemRevive), text_size::kTitle).Into(ui.goGemRevive)});
  return Showcase({
      Shout("CARRY ON?", Hue::Pink),
      Dial(ui),
      Body("Rewind a moment and keep your score."),
      MainButton(NodeSpec(wording).Gap(20), ButtonSize::Large).Into(ui.btnRevive).OnClick(ui, &UIRevive::OnClickRevive),
  });
}

}  // namespace qv
