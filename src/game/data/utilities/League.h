#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct LeagueUserData {
  /// Breaks ties: the player's row holds the save's `rankIndex`, and every packed one -1.
  int League = 0;
  std::string Name;
  /// A card id.
  std::string Avatar;
  double Perfect = 0;
  QV_FIELDS(League, Name, Avatar, Perfect)
};

struct LeagueRankData {
  int League = 0;
  std::vector<LeagueUserData> Members;
  QV_FIELDS(League, Members)
};

/// The simulated members of each rung of the league.
struct LeagueJsonData {
  static const LeagueJsonData* Instance();

  /// A copy, for the caller to sort and add the player to; empty for a rung that is not listed.
  std::vector<LeagueUserData> MembersOf(int indexLeague) const;

  std::vector<LeagueRankData> Leagues;
  QV_FIELDS(Leagues)
};

struct LeaderBoardProfile {
  std::string name;
  int score = 0;
  QV_FIELDS(name, score)
};

/// The names that opponents go by.
struct LeaderBoardList {
  static const LeaderBoardList* Instance();

  std::vector<LeaderBoardProfile> LeaderBoard;
  QV_FIELDS(LeaderBoard)
};

}  // namespace qv
