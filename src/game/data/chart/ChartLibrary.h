#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/chart/SongItem.h"
#include "game/data/chart/SongJsonData.h"

// The charts that are packed with the game. What does not load is logged and reads as missing.

namespace qv {

/// A hard chart is filed under its song's id plus this.
inline constexpr int kHardChartOffset = 20000;
/// The lessons teach taps, holds and swipes, in that order.
inline constexpr int kLessonCount = 3;
inline constexpr std::string_view kDefaultChartPath = "Song Library/Default/Default";
/// The name of the effect data for a song that has none of its own.
inline constexpr std::string_view kDefaultSongJson = "Default";

/// "<id>. <name>", which is also the name of the song's bundle.
std::string ChartName(int id, std::string_view songName);
/// "Song Library/<id>. <name>/<id>. <name>".
std::string ChartPath(int id, std::string_view songName);
std::string LessonChartPath(int lesson);
std::string SongJsonPath(std::string_view clipName);

/// The same chart for all callers while one of them holds it; null when it is missing. Main thread only.
Tessaline::SongItemPtr LoadChart(std::string_view path);
Tessaline::SongItemPtr LoadDefaultChart();
Tessaline::SongItemPtr LoadLessonChart(int lesson);
std::optional<SongJsonData> LoadSongJson(std::string_view clipName);

/// A chart's file as a chart without its clip; null unless it can be played.
Tessaline::SongItemPtr ParseChart(std::string_view name, std::string_view json);

}  // namespace qv
