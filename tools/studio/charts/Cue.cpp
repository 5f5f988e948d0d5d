/*
 * Turns chosen cues into a chart. HoldBeatsFor settles a hold's length while its cue is being
 * made; ChartOf later copies the cues in order and derives speeds, coin beats, stage ranges and
 * score totals from them.
 */
#include "studio/charts/Cue.h"

#include "engine/core/Lists.h"
#include "studio/charts/ChartRules.h"

namespace qv::studio {

using namespace Tessaline;

int HoldBeatsFor(double seconds, int stage, int bpm) {
  constexpr double kTickMarginSeconds = 0.04;
  const double beatsPerSecond = kHoldBeatsPerSecond * kStageSpeeds[stage];
  const int beats = FloorToInt(seconds * beatsPerSecond);
  // `remainder` measures to the nearest beat on either side. One second in the first stage gives 8
  // hold beats: at 120 bpm that ends right on a beat, so 7 is returned; at 90 bpm it ends a third
  // of a second away, so 8 stays.
  return std::abs(std::remainder(beats / beatsPerSecond, 60.0 / bpm)) < kTickMarginSeconds ? beats - 1 : beats;
}

SongItem ChartOf(std::span<const Cue> cues, int bpm) {
  // The game rounds a hold's length up, which a whole number would not survive after being turned into seconds.
  constexpr float kRoundingMargin = 0.25f;
  SongItem chart{.bpm = bpm, .songSpeed = kUnitsPerMinute / static_cast<float>(bpm)};
  for (int stage = 0; stage < SongItem::kStageCount; ++stage) {
    chart.lsSongSpeedByStages[stage] = chart.songSpeed * kStageSpeeds[stage];
  }
  for (const Cue& cue : cues) {
    const auto beat = static_cast<float>(cue.beat);
    const float length = cue.code == NoteCode::kHold ? static_cast<float>(cue.holdBeats) - kRoundingMargin : 1;
    chart.notes.push_back({SongItem::noteNameMapping[cue.lane], cue.code, BeatsToSeconds(beat, bpm),
                           BeatsToSeconds(length, bpm), beat, length});
    if (cue.code == NoteCode::kCoin) chart.lsBeatIndexCoinNotes.push_back(beat);
    if (cue.code == NoteCode::kStageEnd) {
      // A range starts where the one before it ended, the first at 0, so the cues must come in
      // order.
      chart.lsRangeColorNotes.emplace_back(chart.lsRangeColorNotes.empty() ? 0 : chart.lsRangeColorNotes.back().y,
                                           beat);
    }
  }
  chart.totalBeat = Count(chart.notes);
  // Works from the chart itself, so the notes have to be in it by now.
  chart.beatToScore = ScoringBeats(chart);
  return chart;
}

}  // namespace qv::studio
