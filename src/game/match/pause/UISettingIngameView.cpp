/*
 * Wraps the shared play options in a popup whose close button calls OnCloseClicked.
 */
#include "game/match/pause/UISettingIngame.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec SettingIngameView(UISettingIngame& ui) {
  return Popup("Gameplay", PlayOptionsList(ui), CloseButton().OnClick(ui, &UISettingIngame::OnCloseClicked), Hue::Cyan);
}

}  // namespace qv
