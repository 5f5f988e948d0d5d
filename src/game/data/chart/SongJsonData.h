/*
 * Plain records of a song's chart: the song's own details, its timed effects and its notes,
 * gathered in one outer record. Each struct lists its fields again in QV_FIELDS, so a new field
 * has to be added in both places to be among those the macro is given.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

// At 60 ticks to the second, 90 ticks last 1.5 seconds.
inline constexpr int kSongTicksPerSecond = 60;

struct Song {
  int songVersionId = 0;
  int difficultID = 0;
  std::string name, artist;
  std::string color, darkColor, colorBG, colorBG2, colorCenter, colorTop, colorTop2, colorBot;
  int BPM = 0;
  QV_FIELDS(songVersionId, difficultID, name, artist, color, darkColor, colorBG, colorBG2, colorCenter, colorTop,
            colorTop2, colorBot, BPM)
};

struct EffectData {
  int effectTypeId = 0;
  std::string name;
  float duration = 0;
  float playDelay = 0;
  int64_t tick = 0;
  QV_FIELDS(effectTypeId, name, duration, playDelay, tick)
};

struct NoteData {
  int noteID = 0;
  int stageID = 0;
  /// The lane, counted from 1.
  int column = 0;
  double tickStart = 0;
  double tickEnd = 0;
  /// 1 to 4: right, left, up, down.
  std::optional<int> arrowDirection;
  QV_FIELDS(noteID, stageID, column, tickStart, tickEnd, arrowDirection)
};

/// The effect data that is packed for each song.
struct SongJsonData {
  Song song;
  std::vector<EffectData> effects;
  std::vector<NoteData> notes;
  QV_FIELDS(song, effects, notes)
};

}  // namespace qv
