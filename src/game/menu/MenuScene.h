#pragma once

namespace qv {

class Node;

void BuildMenuScene(Node& root);

}  // namespace qv
