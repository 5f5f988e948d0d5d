#pragma once

#include "game/data/chart/SongItem.h"
#include "game/data/chart/SongJsonData.h"
#include "studio/music/Songbook.h"

namespace qv::studio {

/// The song's chart as it is packed, with its catalogue details.
Tessaline::SongItem ChartSong(const SongEntry& entry, const Arrangement& song, bool isHard);
/// The chart's notes in ticks, and an effect for the end of each stage.
SongJsonData EffectDataOf(const SongEntry& entry, const Tessaline::SongItem& chart);
/// The chart's file in the built content.
std::string ChartFile(const SongEntry& entry, bool isHard);

}  // namespace qv::studio
