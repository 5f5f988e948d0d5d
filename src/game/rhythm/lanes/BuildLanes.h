#pragma once

namespace qv {
class Node;
}

namespace qv::Tessaline {

class MatchHost;

/// Registers the templates of the notes and of their effects.
void RegisterRhythmTemplates();

/// Builds the camera, the lanes and all that plays a song on them under `root`, which lies at the world's origin, and
/// fills in `match`'s references to them. It is for a scene's template: before anything wakes, the caller may bind the
/// song manager's events and add its `Streaks` to the song manager's node. The song is not a lesson until told so.
void BuildLanes(Node& root, MatchHost& match);

}  // namespace qv::Tessaline
