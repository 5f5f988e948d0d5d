/*
 * Decides which song a match plays and finds its chart. ChooseMatch writes the choice into the
 * save, and TakeChosenChart reads it back when the match starts.
 */
#include "game/match/conductor/ChartChoice.h"

#include <utility>

#include "game/data/GameManager.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/data/utilities/GameUlti.h"

namespace qv {

Tessaline::SongItemPtr LoadSongChart(int idSong, bool isHard) {
  const SongPickData& song = ConfigSongData::Instance()->GetSongDataByID(idSong);
  // A hard chart is filed under the song's id plus a fixed offset.
  return LoadChart(ChartPath(song.id + (isHard ? kHardChartOffset : 0), song.spriteSong));
}

Tessaline::SongItemPtr TakeChosenChart(bool isTutorial) {
  GameSave& save = CurrentSave();
  // Reading the flag also resets it, so hard mode lasts for one match. The tutorial path leaves it
  // set.
  if (!isTutorial) return LoadSongChart(save.idSongGameplay, std::exchange(save.isHardMode, false));
  const Tessaline::SongItemPtr prepared = GameManager::Instance()->gameUlti->GetSongTutorial(save.idSongGameplay);
  return prepared ? prepared : LoadSongChart(save.idSongGameplay);
}

void ChooseMatch(int idSong, bool isBattle) {
  GameSave& save = CurrentSave();
  save.isPVP = isBattle;
  save.idSongGameplay = idSong;
  // A team B already in the save is kept; only an empty one is filled.
  if (isBattle && save.lsDeckTeamB.empty()) GameUlti::GetProfileTeamB();
}

}  // namespace qv
