/*
 * Composes a lead sheet from a genre, a mood and a seed. Compose settles key, mode, feel and band,
 * then has one Composer write the four themes, which ask ComposePhrase for their tunes two bars at
 * a time and join the results as text. One Random runs through it all, so the order of the draws
 * is part of the result: adding, removing or moving one changes the song that a seed gives.
 */
#include "studio/music/compose/Composer.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "studio/music/compose/Phrase.h"

namespace qv::studio {
namespace {

using Texts = std::vector<std::string>;

// These moods are always minor, the next list is minor four times in ten, and a mood in neither
// list is major.
const Texts kMinorMoods{"Dark", "Fierce", "Wistful", "Epic", "Confident"};
const Texts kMoodsOfEitherMode{"Chill", "Dreamy", "Energetic", "Groovy"};

// Each ends on the chord that pulls hardest towards a chorus.
const Texts kMajorApproaches{"4|5|6|5", "2|3|4|5", "4|4|5|5", "6|3|4|5", "2|6|4|5", "4|1|2|5", "6|4|2|5"};
const Texts kMinorApproaches{"4|5|6|7", "6|7|1|7", "6|6|7|7", "4|1|6|7", "6|4|7|7", "4|3|6|7", "6|3|4|7"};

// Heights in scale degrees around a phrase's centre, spread evenly over its notes.
const std::vector<Contour> kCalls{
    {2, 2, 1, 0, -1}, {-1, 1, 2, 1, 0}, {0, 0, 0, 2, 1},  {-2, 3, 2, 1, 0}, {2, 0, -1, 1, 2},
    {1, -1, 2, 0, 0}, {-2, 0, 2, 0, 2}, {3, 0, 2, -1, 0}, {0, 2, -1, 2, 1}, {-2, -1, 0, 2, 1},
};
const std::vector<Contour> kAnswers{{1, 2, 0, -1, -2}, {0, 3, 2, 0, -1}, {2, 0, 1, -1, -3}, {-1, 0, 3, 1, 0}};
constexpr Contour kClimb{-1, 0, 1, 0, 1};

// The tune sits low in the verse, climbs through the lift and is highest in the chorus.
constexpr float kVerseCentre = 1.5f;
constexpr float kLiftCentre = 2.5f;
constexpr float kChorusCentre = 5;
constexpr float kRiffCentre = 3.5f;

class Composer {
 public:
  Composer(const Genre& genre, bool minor, Random& random) : genre_(genre), minor_(minor), random_(random) {}

  /// Eight bars: a call, a reply, the call again, and an answer that comes to rest.
  Theme Period(const std::string& loop, const Texts& openings, float centre) {
    // The second loop differs from the first in its last chord at most. The call can therefore
    // return in the fifth bar over the chords it was written for.
    const std::string harmony = loop + '|' + WithCadence(loop);
    const Pattern chords(harmony);
    const std::string& opening = random_.Pick(openings);
    const std::string rhythm = opening + '|' + (random_.Chance(0.45f) ? EchoOf(opening) : Closing());
    const Contour& contour = random_.Pick(kCalls);
    const Phrase call = Write({rhythm, contour, centre, 0}, chords);

    // With the call as its model, the reply is drawn to the same moves. Half the time it is the
    // call's rhythm and contour one degree higher or lower; otherwise it gets a new closing and a
    // contour drawn afresh.
    PhraseBrief brief{rhythm, contour, centre, kBarsInPhrase, call};
    if (random_.Chance(0.5f)) {
      brief.centre += random_.Chance(0.5f) ? 1 : -1;
    } else {
      brief.rhythm = opening + '|' + Closing();
      brief.contour = random_.Pick(kCalls);
    }
    const Phrase reply = Write(brief, chords);

    const std::string lastOpening = random_.Chance(0.5f) ? opening : random_.Pick(openings);
    const std::string lastBar = random_.Chance(0.5f) ? "ooo----." : "o-o----.";
    // It has no model, so its second bar is compared with its own first bar instead. The flag at
    // the end asks for the tonic as the last note.
    const Phrase answer =
        Write({lastOpening + '|' + lastBar, random_.Pick(kAnswers), centre, 3 * kBarsInPhrase, {}, true}, chords);
    return {harmony, Join(Texts{call.Write(), reply.Write(), call.Write(), answer.Write()}, "|")};
  }

  /// Four bars: one figure in every bar, its second pair higher than its first.
  Theme Sequence(const std::string& loop, const Texts& figures, const Contour& contour, float centre, float rise) {
    const Pattern chords(loop);
    const std::string& figure = random_.Pick(figures);
    const Phrase first = Write({figure + '|' + figure, contour, centre, 0}, chords);
    // The first pair serves as the model, so the same moves return `rise` degrees higher, and the
    // last bar is an echo that holds its final note.
    const Phrase second = Write({figure + '|' + EchoOf(figure), contour, centre + rise, kBarsInPhrase, first}, chords);
    return {loop, first.Write() + '|' + second.Write()};
  }

 private:
  Phrase Write(const PhraseBrief& brief, const Pattern& chords) {
    return ComposePhrase(brief, chords, minor_, random_);
  }
  std::string Closing() { return random_.Pick(genre_.rhythms.closing); }

  /// The loop, ending on the tonic or on a chord that leads to it.
  std::string WithCadence(std::string loop) const {
    // In a major key "1|6|3|2" becomes "1|6|3|5", while a loop that ends on 1, 4 or 5 is kept. The
    // loop must not be empty and must end in its chord's digit.
    if (!Contains(minor_ ? "157" : "145", loop.substr(loop.size() - 1))) loop.back() = minor_ ? '7' : '5';
    return loop;
  }

  /// The first half of a bar, with its last note held.
  static std::string EchoOf(std::string bar) {
    // Looks back from the middle symbol, so "o-o-o-oo" keeps its note at index 4 and becomes
    // "o-o-o--.". If no note is found, npos + 1 wraps to 0, the whole bar is filled with '-' and a
    // note is then put at its front. An eighth of the bar is left as a rest.
    const size_t last = bar.rfind(kRhythmNote, bar.size() / 2);
    std::fill(bar.begin() + static_cast<int>(last + 1), bar.end(), '-');
    if (last == bar.npos) bar.front() = kRhythmNote;
    std::fill(bar.end() - Count(bar) / 8, bar.end(), '.');
    return bar;
  }

  const Genre& genre_;
  bool minor_;
  Random& random_;
};

Band HireBand(const Roster& roster, Random& random) {
  // A braced list is evaluated from left to right, so the programs are drawn in a fixed order; the
  // arguments of a function call would not promise that.
  return {random.Pick(roster.kit),      random.Pick(roster.pluck), random.Pick(roster.lead), random.Pick(roster.bell),
          random.Pick(roster.arpeggio), random.Pick(roster.keys),  random.Pick(roster.pad),  random.Pick(roster.bass)};
}

}  // namespace

LeadSheet Compose(const Genre& genre, std::string_view mood, int seed) {
  constexpr int kLowestTonic = 60;
  constexpr int kTonics = 7;
  constexpr int kWholeTone = 2;
  Random random(seed);
  // The upper bound is exclusive, so the tonic is one of the keys 60 to 66.
  LeadSheet sheet{.tonic = kLowestTonic + random.Range(0, kTonics),
                  .minor = Contains(kMinorMoods, mood) || (Contains(kMoodsOfEitherMode, mood) && random.Chance(0.4f)),
                  .feel = random.Pick(genre.feels).name,
                  .band = HireBand(genre.roster, random),
                  .keyChange = random.Chance(genre.keyChangeChance) ? kWholeTone : 0};

  Texts loops = sheet.minor ? genre.minorLoops : genre.majorLoops;
  Texts approaches = sheet.minor ? kMinorApproaches : kMajorApproaches;
  // After shuffling, front and back are different entries wherever a list has two or more, which
  // gives chorus and verse, and likewise lift and riff, chords of their own.
  random.Shuffle(loops);
  random.Shuffle(approaches);
  Composer composer(genre, sheet.minor, random);
  sheet.chorus = composer.Period(loops.front(), genre.rhythms.chorus, kChorusCentre);
  sheet.verse = composer.Period(loops.back(), genre.rhythms.verse, kVerseCentre);
  sheet.lift = composer.Sequence(approaches.front(), genre.rhythms.chorus, kClimb, kLiftCentre, 2);
  sheet.riff = composer.Sequence(approaches.back(), genre.rhythms.riff, random.Pick(kCalls), kRiffCentre, 1);
  return sheet;
}

}  // namespace qv::studio
