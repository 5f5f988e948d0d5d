#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

// How a rung shows: its medal and its name.

namespace qv {

class Label;
class NodeSpec;
class SkeletonGraphic;
struct LeagueData;

/// Dresses the medal in the rung's tier and plays `prefix` ("Fly_") for its rank. False, with a warning and nothing
/// changed, when the art lacks the tier.
bool PlayMedal(SkeletonGraphic& medal, const LeagueData& rung, std::string_view prefix, bool loop = true);

/// A rung's name in the metal of its tier.
class TierTitle : public Component {
 public:
  void Show(const LeagueData& rung);
  void HideAll();

  /// By tier.
  std::vector<Ref<Node>> lsGoTextLeagues;
  std::vector<Ref<Label>> lsTextLeagues;
};

NodeSpec TierTitleView(TierTitle& title, float size);

}  // namespace qv
