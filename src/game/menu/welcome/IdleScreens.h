#pragma once

#include "game/framework/screens/BaseUI.h"

// Screens that are reserved, and have nothing to offer yet.

namespace qv {

class NodeSpec;

class UILobby : public BaseUI {};
class UIDailyMood : public BaseUI {};

NodeSpec LobbyView(UILobby& ui);
NodeSpec DailyMoodView(UIDailyMood& ui);

}  // namespace qv
