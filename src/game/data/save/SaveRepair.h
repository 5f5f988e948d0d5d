#pragma once

namespace qv {

class GameSave;

/// Makes a loaded save safe to play whatever its files held: drops the records that cannot be used, and brings the
/// indexes and fixed-length lists into range. Progress counters are left alone.
void RepairSave(GameSave& save);

/// Rebuilds the five maps from their lists, so that both hold the same records. The first record of an id wins.
void RebuildMaps(GameSave& save);

/// Gives each deck's open slots cards that the player owns, as after cards that could not be read: an owned card from
/// a closed slot changes places with the one it replaces. Needs the maps.
void RepairDecks(GameSave& save);

}  // namespace qv
