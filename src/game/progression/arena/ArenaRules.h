#pragma once

#include <string>
#include <vector>

namespace qv {

struct ArenaData;

/// The trophies at which the road into that arena starts: the last reward of the arena before it.
int RoadStartOf(const ArenaData& arena);

/// Moves the player into the arena, with all that it brings: songs, offers, and at the second and third arenas the
/// daily reward and the league. Returns the ids of its songs.
std::vector<std::string> EnterArena(const ArenaData& arena);

/// The position of the player's arena; 0 is the first.
int CurrentArenaIndex();

inline constexpr int kDailyRewardArena = 1;
inline constexpr int kLeagueArena = 2;

}  // namespace qv
