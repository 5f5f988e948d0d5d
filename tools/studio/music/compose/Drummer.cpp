/*
 * Writes the drum part bar by bar. For a bar, FillOf decides what replaces the end of the groove,
 * PlayGroove plays up to the fill's first stroke, PlayFill adds the fill, and cymbals come last.
 * Strokes all go through Strike, which ignores a repeat of the same drum on the same beat, so the
 * earlier stroke and its strength win.
 */
#include "studio/music/compose/Drummer.h"

#include <cctype>

#include "engine/core/Lists.h"
#include "studio/music/sound/Notation.h"

namespace qv::studio {
namespace {

constexpr double kStrokeBeats = 0.25;
constexpr int kBuildUpBars = 2;
constexpr int kBarsBetweenCrashes = 4;
constexpr float kVerseStrength = 0.85f;
// The last chorus adds a tambourine, and the hi-hat doubles its pace unless the song is fast or shuffles.
constexpr const char* kTambourine = ".T.T";
constexpr const char* kHatSixteenths = ".h.h.h.h.h.h.h.h";
constexpr int kFastBpm = 134;

// The letter must be one of kDrums, because the result of the lookup is used without a check for
// null.
void Strike(Arrangement& song, char letter, double beat, float strength = 1) {
  const Drum& drum = *FindDrum(letter);
  std::vector<ScoreNote>& strokes = song.Notes(drum.part);
  const auto isSame = [&](const ScoreNote& stroke) { return stroke.beat == beat && stroke.key == drum.key; };
  if (std::ranges::none_of(strokes, isSame)) strokes.push_back({beat, kStrokeBeats, drum.key, strength});
}

// Depends on the order of Part: it takes in Hat and whatever is declared after it.
bool KeepsTime(Part part) { return part >= Part::Hat; }

/// What the drummer plays in place of the groove's end.
std::vector<Step> FillOf(const Bar& bar, const Genre& genre, const Pattern& buildUp, Random& random) {
  // With one bar left this is the first bar of the build-up, with none left the second.
  if (bar.LeadsToChorus() && bar.left < kBuildUpBars) return buildUp.Bar(kBuildUpBars - 1 - bar.left);
  // Other bars get a fill if they close a section or are the fourth, eighth and so on within it;
  // the rest return early without a random draw.
  if (bar.left > 0 && bar.index % kBarsBetweenCrashes != kBarsBetweenCrashes - 1) return {};
  std::vector<Step> fill = Pattern(random.Pick(genre.fills)).Steps();
  // Inside a section a fill only takes the last beat.
  if (bar.left > 0) std::erase_if(fill, [](const Step& step) { return step.beat < kBeatsInBar - 1; });
  return fill;
}

void PlayGroove(Arrangement& song, const Bar& bar, const Feel& feel, double until) {
  std::vector<std::string> lines = GrooveOf(feel, bar.section).drums;
  if (bar.section == Section::LastChorus) {
    lines.push_back(kTambourine);
    if (song.score.bpm < kFastBpm && feel.swingBeats == kStrokeBeats) lines.push_back(kHatSixteenths);
  }
  // In the first bar of a build-up the kick and the timekeepers go on under it; in the second the
  // groove stops at its first stroke.
  const bool isBuilding = bar.LeadsToChorus() && bar.left == 1;
  for (const std::string& line : lines) {
    for (const Step& step : Pattern(line).Bar(bar.index)) {
      const Part part = FindDrum(step.symbol)->part;
      if (bar.section == Section::Intro && !bar.IsInSecondHalf() && !KeepsTime(part)) continue;
      if (step.beat >= until && !(isBuilding && (part == Part::Kick || KeepsTime(part)))) continue;
      const float strength = bar.section <= Section::Verse ? kVerseStrength : 1;
      Strike(song, step.symbol, bar.beat + step.beat, step.Strength() * strength);
    }
  }
}

void PlayFill(Arrangement& song, const Bar& bar, const std::vector<Step>& fill) {
  constexpr float kFirstStrength = 0.5f;
  constexpr float kLastStrength = 0.95f;
  for (const Step& step : fill) {
    // A build-up swells across two bars: its strength factor is 0.5 at the start, 0.725 at the
    // start of the second bar, and nears 0.95 at the end. Fills in a single bar begin at 0.725.
    const double beatsLeft = (bar.LeadsToChorus() && bar.left == 1 ? 2 : 1) * kBeatsInBar - step.beat;
    const float swell = Lerp(kLastStrength, kFirstStrength, static_cast<float>(beatsLeft / (2 * kBeatsInBar)));
    Strike(song, step.symbol, bar.beat + step.beat, step.Strength() * swell);
  }
}

}  // namespace

const Drum* FindDrum(char letter) { return FindBy(kDrums, &Drum::letter, std::toupper(letter)); }

// Relies on the order of Section: the intro and the lift share the verse's groove, and both
// choruses share one.
const Groove& GrooveOf(const Feel& feel, Section section) {
  return section <= Section::Lift ? feel.verse : section == Section::Riff ? feel.riff : feel.chorus;
}

void PlayDrums(Arrangement& song, const Genre& genre, const Feel& feel, Random& random) {
  // Drawn once, so both choruses are approached with the same build-up.
  const Pattern buildUp(random.Pick(genre.buildUps));
  for (const Bar& bar : song.bars) {
    const std::vector<Step> fill = FillOf(bar, genre, buildUp, random);
    PlayGroove(song, bar, feel, fill.empty() ? kBeatsInBar : fill.front().beat);
    PlayFill(song, bar, fill);
    const bool opensPhrase = bar.index == 0 || (bar.IsChorus() && bar.index % kBarsBetweenCrashes == 0);
    if (opensPhrase && bar.section != Section::Intro) Strike(song, 'X', bar.beat, bar.IsChorus() ? 1 : 0.7f);
    // Falls a quarter beat before the chorus, in the bar that precedes it.
    if (bar.index == 0 && bar.IsChorus()) Strike(song, 'W', bar.beat - kStrokeBeats);
  }
  // Lands on the beat where the arranger's final chord starts to ring.
  for (const char letter : {'K', 'S', 'X'}) Strike(song, letter, song.EndOf(Section::LastChorus));
}

}  // namespace qv::studio
