#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RecyclingList.h"

namespace qv {

class Image;
class Label;
class NodeSpec;
struct LeagueUserData;

/// One line of a league's table.
class LeagueUserItem : public CellView {
 public:
  void OnSetup(const LeagueUserData& data, bool myOwn);

  /// For the first places.
  std::vector<std::string> lsSpriteMedals;
  /// One for each medal; the last serves every other place.
  std::vector<Color> lsColorFrames;
  Ref<Label> txtScore, txtRank, txtName;
  Ref<Image> imgMedal, imgAvatar, imgFrame;
  Ref<Node> goOwn;
};

inline constexpr float kLeagueRowHeight = 136;
NodeSpec LeagueUserView(LeagueUserItem& row);

}  // namespace qv
