/*
 * Gives the bot team its name and cards, and ranks the player among a league's simulated members.
 * Ranking and sorting share Compare, so they agree on the order when the sort is given the save's
 * rankIndex as its user id.
 */
#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/utilities/GameUlti.h"

namespace qv {

void GameUlti::GetProfileTeamB() {
  const std::vector<LeaderBoardProfile>& rivals = LeaderBoardList::Instance()->LeaderBoard;
  // An empty leaderboard leaves the previous opponent name in the save, while the deck is drawn
  // anew either way.
  if (!rivals.empty()) CurrentSave().nameTeamB = Random::Shared().Pick(rivals).name;
  CurrentSave().lsDeckTeamB = ConfigCharacterData::Instance()->GetRandomCardTeamB();
}

LeagueIndex GameUlti::GetLeagueIndex(std::string_view text) {
  const std::optional<LeagueIndex> tier = ParseEnum<LeagueIndex>(text);
  // The parsed tier must spell back to exactly the same text; anything else falls to Bronze.
  return tier && EnumName(*tier) == text ? *tier : LeagueIndex::Bronze;
}

int GameUlti::GetRankIndex() {
  const GameSave& save = CurrentSave();
  const LeagueUserData player{save.rankIndex, save.name, save.idAvatar, save.numberPefect};
  const auto isAhead = [&](const LeagueUserData& member) { return Compare(member, player, save.rankIndex) <= 0; };
  // The rank counts from zero. With members at 90, 80 and 70 and the player at 80, only the 90 is
  // ahead, because a tie goes to the player, so the result is 1.
  return static_cast<int>(std::ranges::count_if(LeagueJsonData::Instance()->MembersOf(save.indexLeague), isAhead));
}

void GameUlti::SortPlayers(std::vector<LeagueUserData>& players, int myUserId) {
  std::ranges::stable_sort(players, [myUserId](const auto& a, const auto& b) { return Compare(a, b, myUserId) < 0; });
}

int GameUlti::Compare(const LeagueUserData& left, const LeagueUserData& right, int myUserId) {
  if (left.Perfect != right.Perfect) return left.Perfect > right.Perfect ? -1 : 1;
  return (right.League == myUserId) - (left.League == myUserId);
}

}  // namespace qv
