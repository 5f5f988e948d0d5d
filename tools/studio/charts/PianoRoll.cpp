/*
 * Draws songs as PNG pictures, with the score, both charts and the audio stacked over a common
 * time axis that wraps into rows. DrawPianoRolls picks the songs, arranges and charts them, and
 * gives each a Roll. The Draw methods turn beats into positions and append shapes to one string,
 * in which later shapes cover earlier ones; DrawBars therefore has to come first, or its panels
 * would hide the charts. Finish wraps the string in an SVG and renders it.
 */
#include "studio/charts/PianoRoll.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "studio/art/Svg.h"
#include "studio/charts/Attacks.h"
#include "studio/charts/ChartRules.h"
#include "studio/charts/SongCharts.h"
#include "studio/music/sound/Notation.h"

namespace qv::studio {
namespace {

using namespace Tessaline;

constexpr int kBarsInRow = 14;
constexpr double kBeatWidth = 34;
constexpr double kRowBeats = kBarsInRow * kBeatsInBar;
constexpr double kMargin = 56, kTitleHeight = 44, kRowHeight = 450;
// Where each strip starts in a row.
constexpr double kChartTop = 284, kHardTop = 336, kAudioMiddle = 410;
constexpr double kKeyHeight = 3.2, kDrumHeight = 4, kLaneHeight = 14, kAudioHeight = 26;
// The key at the very top of a row. Key 60 is 38 steps lower, so it is drawn 121.6 below the top.
constexpr int kHighestKey = 98;

constexpr const char* kInk = "#140b2e";
constexpr const char* kPanel = "#2a1b5c";
constexpr const char* kEdge = "#4a3596";
constexpr const char* kSoft = "#b9aee6";
constexpr const char* kPink = "#ff4fa3";
constexpr const char* kCyan = "#35e0ff";
constexpr const char* kGold = "#ffd24a";
constexpr const char* kGreen = "#4be38a";

// Keeps only a reference to the song, which must outlive it.
class Roll {
 public:
  explicit Roll(const Arrangement& song) : song_(song) {}

  void DrawBars() {
    for (const Bar& bar : song_.bars) {
      DrawBar(bar.beat, bar.index == 0 ? kSoft : kEdge);
      if (bar.index == 0) Label(X(bar.beat) + 4, Y(bar.beat) + 12, EnumName(bar.section));
    }
    // The last chord rings on past the last bar, and the chart's last note can lie there.
    const double end = song_.score.seconds / song_.score.SecondsAt(1);
    for (double beat = song_.bars.back().beat + kBeatsInBar; beat < end; beat += kBeatsInBar) DrawBar(beat, kEdge);
  }

  void DrawScore() {
    // Listed from back to front: where notes overlap, the pluck covers the others.
    for (const auto& [part, colour] : {std::pair{Part::Pad, kPanel},
                                       {Part::Keys, kEdge},
                                       {Part::Arpeggio, kSoft},
                                       {Part::Bass, kGreen},
                                       {Part::Harmony, kCyan},
                                       {Part::Bell, kGold},
                                       {Part::Pluck, kPink}}) {
      for (const ScoreNote& note : song_.Notes(part)) {
        Box(note.beat, note.beats, (kHighestKey - note.key) * kKeyHeight, kKeyHeight, colour);
      }
    }
    // Relies on the drums being the last parts of the enum, from Kick up to COUNT. Each has its
    // own line, the kick's the lowest.
    for (int drum = 0; drum < static_cast<int>(Part::COUNT) - static_cast<int>(Part::Kick); ++drum) {
      for (const ScoreNote& note : song_.Notes(static_cast<Part>(static_cast<int>(Part::Kick) + drum))) {
        // The width shows how strong a stroke is, not how long: 0.16 beats at strength 1, which is
        // about 5 units.
        Box(note.beat, 0.16 * note.strength, kChartTop - 10 - drum * kDrumHeight, kDrumHeight - 1, kSoft);
      }
    }
  }

  /// The right lane is on top, as the higher notes are.
  void DrawChart(const SongItem& chart, double top) {
    const std::vector<int> stages = StagesOf(chart);
    for (int i = 0; i < Count(chart.notes); ++i) {
      const MidiNote& note = chart.notes[i];
      const int code = note.noteOctave;
      // Lane 2 is drawn at the strip's top and lane 0 is 28 below it.
      const double y = top + (kLaneCount - 1 - LaneOf(note)) * kLaneHeight;
      const char* colour = NoteCode::IsSwipe(code)       ? kCyan
                           : code == NoteCode::kCoin     ? kGold
                           : code == NoteCode::kStageEnd ? "white"
                                                         : kPink;
      // The body of a hold, turned from seconds into beats: 1 second at 90 bpm is 1.5. For other
      // notes it is a hairline, which the head drawn next covers.
      Box(note.beatIndex, HeldSeconds(note, stages[i]) * chart.bpm / 60, y + 4, kLaneHeight - 8, colour);
      Box(note.beatIndex, 0.22, y + 1, kLaneHeight - 2, colour);
    }
  }

  void DrawAudio(const Sound& sound) {
    // A slice lasts 1/34 of a beat, which is one unit of width, so the hairlines stand side by
    // side. A remainder shorter than a slice is not drawn.
    const size_t slice = FramesIn(song_.score.SecondsAt(1 / kBeatWidth));
    const double beatsPerSecond = 1 / song_.score.SecondsAt(1);
    for (size_t start = 0; start + slice <= sound.size(); start += slice) {
      const double height = kAudioHeight * PeakOf(Sound(&sound[start], &sound[start] + slice));
      Box(beatsPerSecond * start / kSampleRate, 0, kAudioMiddle - height, 2 * height, kSoft);
    }
    // These ticks reach from 381 to 388 in the row, just below the hard chart, which ends at 378.
    for (const double attack : FindAttacks(sound))
      Box(attack * beatsPerSecond, 0, kAudioMiddle - kAudioHeight - 3, 7, kGold);
  }

  Bitmap Finish(const std::string& title) {
    // Label puts its text into the SVG as it stands, where a bare ampersand from a song's name
    // would break the markup.
    Label(kMargin, 24, Replace(title, "&", "&amp;"), 20);
    // Y gives the top of the row in which the song ends, so one more row height is needed to take
    // that row in.
    const double height = Y(song_.score.seconds / song_.score.SecondsAt(1)) + kRowHeight;
    return RenderSvg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="{2}"/>{3}</svg>)",
        kRowBeats * kBeatWidth + 2 * kMargin, height, kInk, shapes_));
  }

 private:
  void DrawBar(double beat, const char* colour) {
    Box(beat, 0, 0, kRowHeight - 10, colour);
    for (const auto& [top, name] : {std::pair{kChartTop, "chart"}, {kHardTop, "hard"}}) {
      // Begins slightly after the bar line, which the panel would otherwise cover.
      Box(beat + 0.05, kBeatsInBar - 0.05, top, kLaneCount * kLaneHeight, kPanel);
      // True for a bar that opens a row, so the strips are named once in each row.
      if (X(beat) == kMargin) Label(6, Y(beat) + top + 26, name);
    }
  }

  // With 56 beats in a row, beat 60 is 4 beats into the second one: X is 56 + 4 * 34 = 192 and Y
  // is 44 + 450 = 494.
  static double X(double beat) { return kMargin + std::fmod(beat, kRowBeats) * kBeatWidth; }
  static double Y(double beat) { return kTitleHeight + std::floor(beat / kRowBeats) * kRowHeight; }

  /// At least a hairline wide.
  void Box(double beat, double beats, double top, double height, const char* colour) {
    shapes_ += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}"/>)", X(beat),
                           Y(beat) + top, std::max(1.0, beats * kBeatWidth), height, colour);
  }

  void Label(double x, double y, std::string_view text, int size = 14) {
    shapes_ += fmt::format(
        R"(<text x="{}" y="{}" font-family="Quicksand" font-weight="bold" font-size="{}" fill="white">{}</text>)", x, y,
        size, text);
  }

  const Arrangement& song_;
  std::string shapes_;
};

}  // namespace

void DrawPianoRolls(const Folders& folders, const Path& folder) {
  std::set<std::string> genresDrawn;
  for (const SongEntry& entry : ReadSongbook(folders)) {
    const SongPickData& row = entry.row;
    // Songs whose recipe is `written` are all drawn, the others only when they are the first of
    // their genre. Testing `written` first keeps such a song from using up its genre's turn.
    if (!entry.recipe.written && !genresDrawn.insert(row.genre).second) continue;
    const Arrangement song = entry.recipe.Arrange();
    const SongItem chart = ChartSong(entry, song, false);
    const SongItem hard = ChartSong(entry, song, true);
    Roll roll(song);
    roll.DrawBars();
    roll.DrawScore();
    roll.DrawChart(chart, kChartTop);
    roll.DrawChart(hard, kHardTop);
    // When no clip is loaded, the picture is still made, without the audio strip.
    if (const AudioClipPtr clip = AudioClip::Load(entry.AudioFile())) roll.DrawAudio(Decode(*clip));
    const std::string title =
        fmt::format("{}. {}: {}, {} bpm, arena {}; {:.1f} notes a second, hard {:.1f}", row.id, row.songName, row.genre,
                    row.bpm, entry.arena + 1, NotesPerSecond(chart), NotesPerSecond(hard));
    WriteFile(folder / fmt::format("song-{}.png", row.id), roll.Finish(title).ToPng());
  }
}

}  // namespace qv::studio
