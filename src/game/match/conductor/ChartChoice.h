#pragma once

#include "game/data/chart/SongItem.h"

namespace qv {

/// The packed chart of a song of the catalogue; null when there is none.
Tessaline::SongItemPtr LoadSongChart(int idSong, bool isHard = false);

/// The chart of the save's chosen song, or null. Outside the tutorial it takes up, and clears, the wish for the hard
/// one.
Tessaline::SongItemPtr TakeChosenChart(bool isTutorial);

/// Has the next match play that song, against the bot or solo, as a pick in the menu would.
void ChooseMatch(int idSong, bool isBattle);

}  // namespace qv
