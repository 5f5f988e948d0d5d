/*
 * Builds the node tree of the pause screen: the menu with the play options, the question before
 * quitting and the countdown before play goes on. PauseView puts all three in one stretched group
 * and binds each to its own field of UIPause, so that they can be shown and hidden separately.
 * Button taps go straight to UIPause's handlers.
 */
#include "engine/ui/Label.h"
#include "game/match/pause/UIPause.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

NodeSpec MainPanel(UIPause& ui) {
  return Popup("Pause", Column({
                            PlayOptionsList(ui),
                            ButtonRow({
                                IconTextButton(Hue::Dark, "icon_exit", "Quit").OnClick(ui, &UIPause::OnQuitClicked),
                                IconTextButton(Hue::Gold, "icon_play", "Resume").OnClick(ui, &UIPause::OnResumeClicked),
                            }),
                        }));
}

NodeSpec Confirmation(UIPause& ui) {
  // The body text is empty here and has to be filled through txtLeaving.
  return Popup("Are you sure?",
               Column({
                   Stack({Glow(460, palette::kPink), Wiggling(Icon("icon_exit", 220))}),
                   Body().Into(ui.txtLeaving),
                   ButtonRow({
                       HueButton(Hue::Red, "Leave").OnClick(ui, &UIPause::OnOKClicked),
                       MainButton("Stay").OnClick(ui, &UIPause::OnNoClicked),
                   }),
               }),
               Hue::Red);
}

/// Covers only the upper half: the lanes stay open to touches, and the HUD's buttons do not.
NodeSpec ResumeCountdown(UIPause& ui) {
  // The label starts empty; its figures arrive through txtCountdown.
  return Stack({Glow(760, palette::kInk), Shout({}, Hue::Gold, 260).Into(ui.txtCountdown)})
      .Anchors({0, 0.5f}, {1, 1})
      .BlocksTouches();
}

}  // namespace

NodeSpec PauseView(UIPause& ui) {
  return Group({MainPanel(ui).Into(ui.goPause), Confirmation(ui).Into(ui.goYouSure),
                ResumeCountdown(ui).Into(ui.goResume)})
      .Stretch();
}

}  // namespace qv
