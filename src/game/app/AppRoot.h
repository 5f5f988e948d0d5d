#pragma once

#include <string>

namespace qv {

class Node;

/// The first scene: the application root with all that outlasts a scene load, the loading screen among it.
void BuildLoadingScene(Node& sceneRoot);

/// The same root for a tool scene, brought up at once, with the log left on and no notifications.
void StartWithoutLoadingScreen();

/// Whether a device is too weak for ads.
bool IsLowDevice(int systemMemoryMb, const std::string& chipset);

/// Brings the game up: the services, the clock, the save and the notifications.
void InitApplication();

}  // namespace qv
