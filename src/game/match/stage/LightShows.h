#pragma once

namespace qv {
class Node;
}

/// The hidden groups of lights that the conductor colours and shows for about half a second.
namespace qv::stage {

Node* BuildStartShow(Node& parent);
Node* BuildStageEndShow(Node& parent);
Node* BuildSongEndShow(Node& parent);
Node* BuildSwipeShow(Node& parent);

}  // namespace qv::stage
