#pragma once

// The tutorial that walks the player through their first level-up. Each screen on the way gives a step its target.

namespace qv {

class Node;
class SlotCardLibraryItem;

void PointTutorialAtCell(SlotCardLibraryItem& cell);
void PointTutorialAtCellUpgrade(Node& button);
void PointTutorialAtDetailUpgrade(Node& button);

}  // namespace qv
