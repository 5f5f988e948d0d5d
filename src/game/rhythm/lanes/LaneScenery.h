#pragma once

namespace qv {
class Node;
}

namespace qv::Tessaline {

class MatchHost;
class NoteArea;

// All that is only looked at. `lanes` is in the lanes' space.

/// The floor, the rails and the hit line with its pads.
void AddScenery(Node& lanes, MatchHost& match);
/// The lights with which one lane answers a touch.
void AddLaneLights(Node& lane, NoteArea& area);

}  // namespace qv::Tessaline
