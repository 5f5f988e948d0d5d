/*
 * Finds the player's rung in the remote config and builds the table of its members with the player
 * among them. `Standings` keeps the player's index in step with the entries, so every move goes
 * through `MovePlayerTo`. Moves change only this table, not the save.
 */
#include "game/progression/league/Ladder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/utilities/GameUlti.h"

namespace qv {

int RungCount() { return Count(RemoteConfigManager::configLeagueData.Leagues); }

const LeagueData& Rung(int indexLeague) {
  static const LeagueData kNoRung;
  // Returns before the clamp, whose upper bound would be -1 on an empty ladder. The static record
  // keeps the returned reference valid.
  if (RungCount() == 0) return kNoRung;
  return RemoteConfigManager::configLeagueData.Leagues[std::clamp(indexLeague, 0, RungCount() - 1)];
}

const LeagueData& CurrentRung() { return Rung(CurrentSave().indexLeague); }

LeagueIndex TierOf(const LeagueData& rung) { return GameUlti::GetLeagueIndex(rung.LeagueIndex); }

std::string LabelOf(const LeagueData& rung) {
  return fmt::format("{} {}", ToUpper(EnumName(TierOf(rung))), rung.RankIndex + 1);
}

void Promote() {
  ++CurrentSave().indexLeague;
  CurrentSave().rankIndex = GameUlti::GetRankIndex();
}

Standings Standings::OfCurrentRung() {
  const GameSave& save = CurrentSave();
  Standings table;
  table.entries_ = LeagueJsonData::Instance()->MembersOf(save.indexLeague);
  GameUlti::SortPlayers(table.entries_, save.rankIndex);
  // Used as an insert position, so it must lie between 0 and the number of members; the latter
  // puts the player last.
  table.playerIndex_ = GameUlti::GetRankIndex();
  const LeagueUserData mainUserData{save.rankIndex, save.name, save.idAvatar, save.numberPefect};
  table.entries_.insert(table.entries_.begin() + table.playerIndex_, mainUserData);
  return table;
}

void Standings::MovePlayerTo(int index) {
  const LeagueUserData player = entries_.at(playerIndex_);
  entries_.erase(entries_.begin() + playerIndex_);
  // The size is read after the erase, so it is the last valid place: in a table of 10, index 15
  // becomes 9.
  playerIndex_ = std::clamp(index, 0, Size());
  entries_.insert(entries_.begin() + playerIndex_, player);
}

// From the top place this asks for -1, which is clamped to 0, so nothing changes.
void Standings::SwapPlayerWithAbove() { MovePlayerTo(playerIndex_ - 1); }

int Standings::Size() const { return Count(entries_); }

LeagueUserData Standings::At(int index) const {
  LeagueUserData entry = entries_.at(index);
  entry.League = index + 1;
  return entry;
}

}  // namespace qv
