#pragma once

#include <string>
#include <vector>

#include "game/data/GameEnums.h"
#include "game/data/utilities/League.h"

// The league's ladder, lowest rung first, and the player's place on it.

namespace qv {

struct LeagueData;

int RungCount();
/// The nearest rung that exists.
const LeagueData& Rung(int indexLeague);
const LeagueData& CurrentRung();
LeagueIndex TierOf(const LeagueData& rung);
/// "SILVER 2"
std::string LabelOf(const LeagueData& rung);

/// Moves the player up one rung, to their place among its members.
void Promote();

/// The members of the player's rung and the player, in the order shown.
class Standings {
 public:
  /// Ranked by points.
  static Standings OfCurrentRung();

  int PlayerIndex() const { return playerIndex_; }
  /// Past the end, to the last place.
  void MovePlayerTo(int index);
  void SwapPlayerWithAbove();
  int Size() const;
  /// With its place, from 1, as `League`.
  LeagueUserData At(int index) const;

 private:
  std::vector<LeagueUserData> entries_;
  int playerIndex_ = 0;
};

}  // namespace qv
