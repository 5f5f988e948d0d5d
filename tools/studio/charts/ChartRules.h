#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/chart/SongItem.h"

namespace qv::studio {

inline constexpr int kLaneCount = 3;
/// Notes fall 4.8 units a second in every song: `songSpeed` is this over the tempo.
inline constexpr float kUnitsPerMinute = 288;
inline constexpr std::array<float, Tessaline::SongItem::kStageCount> kStageSpeeds{1, 1.05f, 1.1f, 1.15f, 1.2f};
inline constexpr float kLeadInSeconds = 3.4f;
/// How long a lane stays empty after a note, or after a hold is let go.
inline constexpr double kLaneRestSeconds = 0.25;
/// A hold's body is used up at this many of its beats a second in the first stage, whatever the tempo.
inline constexpr double kHoldBeatsPerSecond = 8;

/// From 0 on the left; `kLaneCount` or more for a note that is on none.
int LaneOf(const Tessaline::MidiNote& note);
/// How long a note is held in a stage (from 0); 0 unless it is a hold.
double HeldSeconds(const Tessaline::MidiNote& note, int stage);
/// The stage of each note, from 0. A stage-end note belongs to the stage that it ends.
std::vector<int> StagesOf(const Tessaline::SongItem& chart);
/// The notes, and a quarter for each whole beat inside the time that a hold is held.
float ScoringBeats(const Tessaline::SongItem& chart);
/// From the first note to the last.
double NotesPerSecond(const Tessaline::SongItem& chart);

/// What is wrong with a song's chart, for audio of that length.
std::vector<std::string> FaultsOfChart(const Tessaline::SongItem& chart, double audioSeconds);
std::vector<std::string> FaultsOfLesson(const Tessaline::SongItem& chart, int lesson);

}  // namespace qv::studio
