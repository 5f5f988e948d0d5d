#pragma once

namespace qv {

class Node;

/// The first scene: the application root with all that outlasts a scene load, the loading screen among it.
void BuildLoadingScene(Node& sceneRoot);

/// Brings the game up: the clock, the services and the save.
void InitApplication();

}  // namespace qv
