#pragma once

namespace qv {

class GameSave;

/// Makes a loaded save safe to play whatever its files held: drops the records that cannot be used, and brings the
/// indexes and fixed-length lists into range. Progress counters are left alone.
void RepairSave(GameSave& save);

/// Rebuilds the five maps from their lists, so that both hold the same records. The first record of an id wins.
void RebuildMaps(GameSave& save);

}  // namespace qv
