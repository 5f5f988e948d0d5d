#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;
class NodeSpec;

/// The stretch of the ladder's upright bar that leads to one arena or reward.
class TrophyRoad : public Component {
 public:
  /// Filled as far as `trophy` has come from `start` to `end`.
  void ShowProgress(int start, int end, int trophy);
  /// The tag with the player's trophies, which rides on the end of the fill.
  void ShowMarker(bool isShown) { goMarker->SetActive(isShown); }

  Ref<Image> imgFill;
  Ref<Node> goMarker, goReached;
  Ref<Label> txtTrophy;
};

/// How far below a stop's top edge its milestone lies. The stretch overhangs its foot by as much, down to the last one.
inline constexpr float kMilestoneDepth = 100;
/// The room that the road and its marker take at the left of a stop.
inline constexpr float kRoadWidth = 216;

/// A column that climbs: `foot` lowest, then the stops in order.
NodeSpec Ladder(NodeSpec foot, std::vector<NodeSpec> stops);

/// The road's lower end, for the foot of the whole ladder.
NodeSpec RoadStart();

/// Covers its parent, the stop.
NodeSpec TrophyRoadView(TrophyRoad& road);

}  // namespace qv
