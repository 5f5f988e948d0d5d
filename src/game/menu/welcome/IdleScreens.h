#pragma once

#include <string_view>

#include "game/framework/screens/BaseUI.h"

// Screens that are reserved, and have nothing to offer yet.

namespace qv {

class NodeSpec;

class UILobby : public BaseUI {};
class UIDailyMood : public BaseUI {};

/// A dancer on a small stage, between two floating icons.
NodeSpec Greeter(std::string_view figure, std::string_view leftIcon, std::string_view rightIcon);

NodeSpec LobbyView(UILobby& ui);
NodeSpec DailyMoodView(UIDailyMood& ui);

}  // namespace qv
