#pragma once

namespace qv {

class Node;

void BuildMatchScene(Node& root);

}  // namespace qv
