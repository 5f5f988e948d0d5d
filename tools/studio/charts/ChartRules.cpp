/*
 * Tests charts against the rules of play and describes the faults in words; a chart without any
 * gives an empty list. FaultsOfChart and FaultsOfLesson first make sure that there are notes, then
 * share the checks of settings and notes and add their own. The timing of holds rests on StagesOf,
 * because a hold's length in seconds depends on its stage. The lane and finger checks go through
 * the notes once and count on them being in order of time.
 */
#include "studio/charts/ChartRules.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "studio/Studio.h"
#include "studio/music/Songbook.h"

namespace qv::studio {
namespace {

using namespace Tessaline;

/// Times are kept in single precision.
constexpr double kTolerance = 1e-4;
/// The quickest that one finger is asked to get from lane to lane, in seconds.
constexpr double kFingerSeconds = 0.11;
constexpr int kFirstSong = 501;

bool Near(double a, double b) { return std::abs(a - b) < kTolerance; }
bool IsHold(const MidiNote& note) { return note.noteOctave == NoteCode::kHold; }
bool EndsStage(const MidiNote& note) {
  return note.noteOctave == NoteCode::kStageEnd || note.noteOctave == NoteCode::kStageEndHold;
}

// Reads the first and the last note, so the callers turn away a chart without notes beforehand. By
// the message's 288, a song at 120 bpm needs a songSpeed of 2.4.
void CheckSettings(const SongItem& chart, float leadIn, Findings& findings) {
  findings.Require(Near(chart.songSpeed * chart.bpm, kUnitsPerMinute), "songSpeed is not 288 / bpm");
  findings.Require(std::ranges::equal(chart.lsSongSpeedByStages, kStageSpeeds,
                                      [&](float speed, float factor) { return Near(speed, chart.songSpeed * factor); }),
                   "the stage speeds are wrong");
  findings.Require(chart.timerDelayShowNote == leadIn, "timerDelayShowNote is wrong");
  findings.Require(chart.totalBeat == Count(chart.notes), "totalBeat is not the number of notes");
  findings.Require(chart.beatToScore == ScoringBeats(chart), "beatToScore is not the notes and their ticks");
  findings.Require(std::ranges::is_sorted(chart.notes, {}, &MidiNote::time), "the notes are out of order");
  findings.Require(chart.notes.front().time >= FirstNoteSeconds(chart.songID), "the first note is too early");
  findings.Require(chart.notes.back().noteOctave == NoteCode::kStageEnd, "the last note is not a plain stage end");
}

void CheckNotes(const SongItem& chart, Findings& findings) {
  const std::vector<int> stages = StagesOf(chart);
  const int fingers = chart.songType == SongType::Normal ? 1 : 2;
  std::array<double, kLaneCount> laneFree{};
  // The time at which the finger last used on each lane is free again. In a one-finger chart, a
  // tap at 1.00 s keeps it busy until 1.11 s, so a note at 1.05 s on another lane fails.
  std::array<double, kLaneCount> fingerFree{};
  for (size_t i = 0; i < chart.notes.size(); ++i) {
    const MidiNote& note = chart.notes[i];
    const auto require = [&](bool holds, std::string_view fault) {
      if (!holds) findings.Add(fmt::format("the note at {:.3f} s {}", note.time, fault));
      return holds;
    };
    const int lane = LaneOf(note);
    // A name that LaneOf does not find comes back as the mapping's length. A lane past the last
    // would index outside the arrays, so the note's other checks are skipped.
    if (!require(lane < kLaneCount, "is on no lane")) continue;
    const double held = HeldSeconds(note, stages[i]);
    const auto busy = std::ranges::count_if(fingerFree, [&](double free) { return free > note.time + kTolerance; });
    require(note.noteOctave >= NoteCode::kTap && note.noteOctave <= NoteCode::kCoin, "is of no kind");
    require(Near(note.time, BeatsToSeconds(note.beatIndex, chart.bpm)), "is off its beat");
    require(Near(note.noteLength, BeatsToSeconds(note.beatLengthIndex, chart.bpm)), "has two lengths");
    require(laneFree[lane] < note.time + kTolerance, "crowds its lane");
    require(busy < fingers, "needs another finger");
    // A hold of 1.75 beats passes and one of 2 fails. Quarters are exact in binary, so == is
    // enough.
    require(!IsHold(note) || std::fmod(note.beatLengthIndex, 1) == 0.75, "is not a whole number of beats less 0.25");
    require(!IsHold(note) || chart.songID != kFirstSong, "is a hold before holds are taught");
    laneFree[lane] = note.time + held + kLaneRestSeconds;
    fingerFree[lane] = note.time + held + kFingerSeconds;
  }
}

void CheckCoins(const SongItem& chart, Findings& findings) {
  std::vector<float> beats;
  for (const MidiNote& note : chart.notes) {
    if (note.noteOctave == NoteCode::kCoin) beats.push_back(note.beatIndex);
  }
  findings.Require(beats == chart.lsBeatIndexCoinNotes, "lsBeatIndexCoinNotes are not the coin notes' beats");
}

}  // namespace

int LaneOf(const MidiNote& note) {
  return static_cast<int>(std::ranges::find(SongItem::noteNameMapping, note.noteName) -
                          SongItem::noteNameMapping.begin());
}

// ceil gives back the quarter beat that a hold leaves off, so 1.75 counts as 2. The song's tempo
// plays no part here, but the stage's speed does.
double HeldSeconds(const MidiNote& note, int stage) {
  if (!IsHold(note) && note.noteOctave != NoteCode::kStageEndHold) return 0;
  return std::ceil(note.beatLengthIndex) / kHoldBeatsPerSecond / kStageSpeeds[stage];
}

std::vector<int> StagesOf(const SongItem& chart) {
  std::vector<int> stages;
  int stage = 0;
  for (const MidiNote& note : chart.notes) {
    // The stage is stored before it moves on, so the note that ends a stage still belongs to it:
    // tap, end, tap gives 0, 0, 1. After the last stage the number stays put.
    stages.push_back(stage);
    if (EndsStage(note)) stage = std::min(stage + 1, SongItem::kStageCount - 1);
  }
  return stages;
}

float ScoringBeats(const SongItem& chart) {
  constexpr float kTickWorth = 0.25f;
  const std::vector<int> stages = StagesOf(chart);
  float beats = Count(chart.notes);
  for (size_t i = 0; i < chart.notes.size(); ++i) {
    // A hold of 1.5 s at 120 bpm has 3 whole ticks and so counts 1 + 0.75.
    beats += kTickWorth * FloorToInt(HeldSeconds(chart.notes[i], stages[i]) * chart.bpm / 60);
  }
  return beats;
}

// Needs two notes at different times, or it divides by zero.
double NotesPerSecond(const SongItem& chart) {
  return Count(chart.notes) / (chart.notes.back().time - chart.notes.front().time);
}

std::vector<std::string> FaultsOfChart(const SongItem& chart, double audioSeconds) {
  if (chart.notes.empty()) return {"it has no notes"};
  Findings findings;
  CheckSettings(chart, kLeadInSeconds, findings);
  CheckNotes(chart, findings);
  CheckCoins(chart, findings);
  const double tail = audioSeconds - chart.notes.back().time;
  const Vec2 preview = chart.playTimeSound;
  // Since the last note must be a stage end too, the fifth end falls on the last note.
  findings.Require(std::ranges::count_if(chart.notes, EndsStage) == SongItem::kStageCount, "it has not five stages");
  findings.Require(tail >= 2 && tail <= 3, "the audio does not end 2 to 3 s after the last note");
  findings.Require(preview.x > 0 && preview.x < preview.y && preview.y <= audioSeconds,
                   "playTimeSound is off the song");
  return findings.problems;
}

std::vector<std::string> FaultsOfLesson(const SongItem& chart, int lesson) {
  constexpr int kTaughtNotes[] = {0, 3, 4};
  // The number of opening notes that practise the lesson's kind. Lesson 1 has 3 holds, then at
  // least one tap and the stage end, so it needs 5 notes or more.
  const int taught = kTaughtNotes[lesson];
  if (Count(chart.notes) < taught + 2) return {"it has too few notes"};
  Findings findings;
  CheckSettings(chart, 0, findings);
  CheckNotes(chart, findings);
  // The last note is left out: it has no next one, and CheckSettings wants a stage end there.
  for (int i = 0; i + 1 < Count(chart.notes); ++i) {
    const MidiNote& note = chart.notes[i];
    const double gap = chart.notes[i + 1].time - note.time;
    const bool isRightKind = i >= taught   ? note.noteOctave == NoteCode::kTap
                             : lesson == 1 ? IsHold(note)
                                           : NoteCode::IsSwipe(note.noteOctave);
    findings.Require(isRightKind, fmt::format("note {} is not what the lesson's text asks for", i + 1));
    findings.Require(gap >= 2.5 && gap <= 3, fmt::format("note {} is not 2.5 to 3 s before the next", i + 1));
  }
  return findings.problems;
}

}  // namespace qv::studio
