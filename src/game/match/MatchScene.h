/*
 * Declares two free functions: one registers the HUD, the other builds the match scene on an
 * existing root node.
 */
#pragma once

namespace qv {

class Node;

void RegisterHud();
void BuildMatchScene(Node& root);

}  // namespace qv
