#pragma once

namespace qv {

class Node;

/// The match's scene with the recorder, its lists and the song list over it, and no match under way. It needs the
/// application's root and the save.
void BuildChartEditor(Node& root);

}  // namespace qv
