/*
 * Builds a lesson's chart and its music together from one row of a table, so both rest on the same
 * beats. WriteLesson lays down two bars of backing as a count-in, then walks the row bar by bar:
 * PlayBar adds the groove on that bar's chord, and the cue's own note goes on the first beat. The
 * cues then pass through ChartOf, and the score is handed over beside the chart.
 */
#include "studio/charts/Lessons.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "studio/charts/Cue.h"
#include "studio/music/compose/Arrangement.h"
#include "studio/music/compose/Drummer.h"
#include "studio/music/compose/Harmony.h"

namespace qv::studio {
namespace {

using namespace Tessaline::NoteCode;

constexpr int kBpm = 90;
/// Half a bar and a whole one count the player in.
constexpr int kFirstBeat = 6;
constexpr double kHoldSeconds = 1;
constexpr Scale kScale{65};
constexpr Band kBand{.kit = 25, .pluck = 11, .lead = 73, .keys = 4, .bass = 33};

/// A bar for each note. The tune rises and falls with the lanes.
struct Plot {
  const char* chords;
  const char* melody;
  // Needs one entry for each bar of the two strings. The last is the stage end, whose beat decides
  // how long the audio lasts.
  std::vector<std::pair<int, int>> lanesAndCodes;
};

const Plot kPlots[] = {
    {"1|6|4|5|1", "5|3|6|5|1'", {{1, kTap}, {0, kTap}, {2, kTap}, {1, kTap}, {1, kStageEnd}}},
    {"1|6|4|2|5|1", "5|3|1'|4|7|1'", {{1, kHold}, {0, kHold}, {2, kHold}, {0, kTap}, {2, kTap}, {1, kStageEnd}}},
    {"1|5|6|3|4|5|1",
     "5|2|1'|5|4|7|1'",
     {{1, kSwipeUp}, {0, kSwipeLeft}, {2, kSwipeRight}, {1, kSwipeDown}, {0, kTap}, {2, kTap}, {1, kStageEnd}}},
};

void PlayBar(Arrangement& music, double start, int root, bool isLast) {
  constexpr float kBackingStrength = 0.7f;
  const auto play = [&](Part part, const Step& step, int key) {
    // Drops what falls before the song begins and, in the closing bar, all that comes after its
    // first beat.
    if (start + step.beat < 0 || (isLast && step.beat > 0)) return;
    music.Notes(part).push_back({start + step.beat, step.beats, key, step.Strength() * kBackingStrength});
  };
  for (const char* line : {"K..k.K..", ".R.R", "HhHhHhHh"}) {
    for (const Step& step : Pattern(line).Bar(0)) play(FindDrum(step.symbol)->part, step, FindDrum(step.symbol)->key);
  }
  for (const Step& step : Pattern("X--x-x-.").Bar(0)) {
    play(Part::Bass, step, FoldKey(kScale.KeyOf(root), kBassRegister));
    for (const int key : VoiceChord(kScale, root, Pattern("135"), kKeysRegister)) play(Part::Keys, step, key);
  }
}

}  // namespace

Lesson WriteLesson(int lesson) {
  constexpr int kSubdominant = 3, kDominant = 4;
  const Plot& plot = kPlots[lesson];
  Arrangement music{{.bpm = kBpm, .tracks = SeatBand(kBand)}};
  // Starts at beat -2, so only its second half is heard; the bar after it runs from beat 2 up to
  // the first cue at 6.
  PlayBar(music, kFirstBeat - 2 * kBeatsInBar, kSubdominant, false);
  PlayBar(music, kFirstBeat - kBeatsInBar, kDominant, false);

  std::vector<Cue> cues;
  for (const auto& [lane, code] : plot.lanesAndCodes) {
    // The number of cues so far serves as the index of the bar, so the push has to stay at the end
    // of the loop. The third cue finds two before it and falls on beat 8 of the tune, 14 of the
    // song.
    const double beatInTune = Count(cues) * kBeatsInBar;
    const double beat = kFirstBeat + beatInTune;
    const int key = kScale.KeyOf(Pattern(plot.melody).At(beatInTune).degree);
    PlayBar(music, beat, Pattern(plot.chords).At(beatInTune).degree, code == kStageEnd);
    music.Notes(Part::Pluck).push_back({beat, 2, key});
    // Sounds for as long as the hold is held: 1 second at 90 bpm is 1.5 beats, while the cue
    // counts the same second as 8 hold beats.
    if (code == kHold) music.Notes(Part::Lead).push_back({beat, kHoldSeconds * kBpm / 60, key});
    if (code == kStageEnd) music.Notes(Part::Crash).push_back({beat, 1, FindDrum('X')->key});
    cues.push_back({beat, lane, code, code == kHold ? HoldBeatsFor(kHoldSeconds, 0, kBpm) : 0});
  }
  music.score.seconds = music.score.SecondsAt(cues.back().beat) + kEndingSeconds;

  Lesson written{ChartOf(cues, kBpm), std::move(music.score)};
  written.chart.clipFile = fmt::format("songs/Lesson {}.ogg", lesson + 1);
  return written;
}

}  // namespace qv::studio
