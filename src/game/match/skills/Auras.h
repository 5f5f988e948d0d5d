#pragma once

namespace qv {

class Node;
class SkillController;

/// Gives the node a `SkillController` with an aura for every skill.
SkillController* BuildAuras(Node& node);

}  // namespace qv
