#pragma once

#include <string_view>

namespace qv {

class GameSave;

/// A save whose version contains this text predates the deck slots and the tutorial groups.
inline constexpr std::string_view kVersionToRepair = "1.1.8";

/// Works out from the play count which slots, tabs and tutorial groups such a save has earned.
void RevertDataAfterUpgrade(GameSave& save);
/// The same values in a new record of this version.
GameSave AutoUpgrade(const GameSave& oldSave);

}  // namespace qv
