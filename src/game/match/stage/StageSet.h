#pragma once

namespace qv {
class Node;
class SpriteRenderer;
}  // namespace qv

namespace qv::stage {

/// The podium with its lights. The node, or one above it, has a `Metronome`. Returns the flat for the arena's scenery.
SpriteRenderer* BuildStage(Node& root, int arenaIndex);
/// What lies around the stage: the floor, the audience and the sky on all sides.
void BuildHall(Node& root, int arenaIndex);

}  // namespace qv::stage
