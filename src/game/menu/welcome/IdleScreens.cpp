/*
 * Builds the popups of two screens that have only a picture, a line of text and a close button.
 * Both go through IdlePopup and differ in their words and in the figure and icons given to
 * Greeter.
 */
#include "game/menu/welcome/IdleScreens.h"

#include "game/theme/Kit.h"

namespace qv {
namespace {

// Needs no more than BaseUI, as closing is the only action.
NodeSpec IdlePopup(BaseUI& ui, const char* title, NodeSpec picture, const char* text) {
  return Popup(title, Column({std::move(picture), Body(text)}), CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace

// The icons sit 290 to either side with opposite tilts, and their different float values keep them
// from moving as a pair.
NodeSpec Greeter(std::string_view figure, std::string_view leftIcon, std::string_view rightIcon) {
  return Stack({Picture("stage_floor").Size(720, 200).At(anchor::kBottom, {0, -24}),
                Radiant(Picture(figure).Height(560), 760),
                Floating(Icon(leftIcon, 150).Rotate(12), 10).Nudge({-290, 90}),
                Floating(Icon(rightIcon, 130).Rotate(-12), 14).Nudge({290, 10})});
}

NodeSpec LobbyView(UILobby& ui) {
  return IdlePopup(ui, "Lobby", Greeter("figure_Ovy_13_R1", "icon_vocal", "icon_songs"),
                   "The bands are all out on stage.");
}

NodeSpec DailyMoodView(UIDailyMood& ui) {
  return IdlePopup(ui, "Daily Mood", Greeter("figure_Ovy_25_R1", "icon_heart", "icon_songs"),
                   "Every day has its song. Go and find today's!");
}

}  // namespace qv
