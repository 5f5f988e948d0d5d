/*
 * Finds a card pack within an arena, by its id or by a part of its name, through one shared
 * search.
 */
#include "game/data/tables/ConfigPackGacha.h"

#include "engine/core/Strings.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigPackGacha* ConfigPackGacha::Instance() { return LoadTable<ConfigPackGacha>("ConfigPackGacha"); }

namespace {

// A miss gives the first pack of the first arena, even when `arenaID` is known and only the pack
// is not. Empty lists end in an empty record.
const PackGachaData& FindPack(const std::vector<ArenaPackGachaData>& arenas, std::string_view arenaID, auto matches) {
  for (const auto& arena : arenas) {
    if (arena.arenaID != arenaID) continue;
    if (const auto* pack = FindFirst(arena.lsPackGachaDatas, matches)) return *pack;
  }
  return FrontOf(FrontOf(arenas).lsPackGachaDatas);
}

}  // namespace

const PackGachaData& ConfigPackGacha::GetPackGachaData(std::string_view arenaID, std::string_view idPack) const {
  return FindPack(lsArenaPackGachaDatas, arenaID, [&](const auto& pack) { return pack.id == idPack; });
}

const std::string& ConfigPackGacha::GetPackID(std::string_view arenaID, std::string_view namePart) const {
  // The first pack in list order whose name contains the text wins.
  return FindPack(lsArenaPackGachaDatas, arenaID, [&](const auto& pack) { return Contains(pack.namePack, namePart); })
      .id;
}

}  // namespace qv
