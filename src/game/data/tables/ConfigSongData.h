/*
 * Describes the songs that can be picked, with their names, artists, tempo, genre and moods, as
 * one list of records.
 */
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "game/data/tables/ZrDataTable.h"

namespace qv {

struct SongPickData {
  int id = 0;
  std::string songName;
  /// Several artists are joined by ",".
  std::string artist;
  float bpm = 0;
  std::string genre;
  std::string mood;
  std::string mood2;
  std::string spriteSong;
  bool isShow = true;
  QV_FIELDS(id, songName, artist, bpm, genre, mood, mood2, spriteSong, isShow)
};

struct ConfigSongData : ZrDataTable<SongPickData> {
  QV_FIELDS(records)

  static const ConfigSongData* Instance();

  // Never fails: compare the `id` of the result to tell a real match from the fallback.
  const SongPickData& GetSongDataByID(int id) const;
};

}  // namespace qv
