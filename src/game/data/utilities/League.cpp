/*
 * Loads the league and leaderboard tables. MembersOf finds a league by its position in the list,
 * not by its League field.
 */
#include "game/data/utilities/League.h"

#include "engine/core/Lists.h"
#include "game/data/tables/LoadTable.h"

namespace qv {

const LeagueJsonData* LeagueJsonData::Instance() { return LoadTable<LeagueJsonData>("Leagues"); }

std::vector<LeagueUserData> LeagueJsonData::MembersOf(int indexLeague) const {
  return HasIndex(Leagues, indexLeague) ? Leagues[indexLeague].Members : std::vector<LeagueUserData>();
}

const LeaderBoardList* LeaderBoardList::Instance() { return LoadTable<LeaderBoardList>("LeaderBoard"); }

}  // namespace qv
