#pragma once

namespace qv {

class Node;

void BuildMenuScene(Node& root);
/// The hub, the profile, the settings and the welcome screens.
void RegisterMenuScreens();

}  // namespace qv
