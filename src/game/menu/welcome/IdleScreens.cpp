#include "game/menu/welcome/IdleScreens.h"

#include "game/theme/Kit.h"

namespace qv {
namespace {

NodeSpec IdlePopup(BaseUI& ui, const char* title, const char* icon, const char* text) {
  return Popup(title, Column({Radiant(Icon(icon, 240), 560), Body(text)}),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace

NodeSpec LobbyView(UILobby& ui) { return IdlePopup(ui, "Lobby", "icon_band", "The bands are all out on stage."); }

NodeSpec DailyMoodView(UIDailyMood& ui) {
  return IdlePopup(ui, "Daily Mood", "icon_heart", "Every day has its song. Go and find today's!");
}

}  // namespace qv
