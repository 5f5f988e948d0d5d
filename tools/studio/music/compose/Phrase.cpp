/*
 * Finds the notes of a phrase by random search. The Critic works out beforehand what each degree
 * would cost at each note of the rhythm, and adds the costs that depend on neighbouring notes when
 * it rates a whole candidate. ComposePhrase starts from a flat line, changes a few notes at a time
 * and keeps what the Critic accepts, growing stricter as it goes. Phrase::Write then puts the
 * degrees back into the rhythm as text.
 */
#include "studio/music/compose/Phrase.h"

#include <bit>

#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "studio/music/compose/Genre.h"
#include "studio/music/compose/Harmony.h"

namespace qv::studio {
namespace {

constexpr int kLowestDegree = -3;
constexpr int kHighestDegree = 9;
// Thirteen degrees. Subtracting kLowestDegree turns a degree into an index of the cost table or a
// bit in Cost.
constexpr int kDegreeCount = kHighestDegree - kLowestDegree + 1;

// What each fault costs. Only their sizes beside each other matter.
constexpr float kOffContour = 0.55f;
constexpr float kWhim = 1.7f;
constexpr float kDwellsOffChord = 16;
constexpr float kOffChordOnBeat = 1.2f;
constexpr float kRubsAgainstChord = 1.5f;
constexpr float kOutsidePentatonic = 1.2f;
constexpr float kUnresolved = 5;
// Indexed by the size of the move in scale degrees: 0 is a repeated note, 1 a step, and the last
// entry stands for 6 or more.
constexpr float kByInterval[] = {0.7f, 0, 0.4f, 1.6f, 2.2f, 4, 14};
constexpr float kTritone = 12;
constexpr float kHurriedLeap = 4;
constexpr float kLeapNotRecovered = 4;
constexpr float kGoesNowhere = 3;
constexpr float kPitchTooFew = 5;
constexpr float kWrongEnding = 5;
constexpr float kUnlikeModel = 1.6f;
constexpr float kUnlikeFirstBar = 0.9f;

constexpr int kLeap = 3;

int Sign(int value) { return (value > 0) - (value < 0); }

float HeightAt(const Contour& contour, float progress) {
  const float position = progress * (Count(contour) - 1);
  // Stops at the last segment, so that progress 1 stays within the contour: with five heights the
  // position is 4, the index 3, and the blend lands fully on the last height.
  const int index = std::min(static_cast<int>(position), Count(contour) - 2);
  return Lerp(contour[index], contour[index + 1], position - static_cast<float>(index));
}

/// Rates candidate notes for one phrase; lower is better.
class Critic {
 public:
  // The scale's tonic is 0 because the costs look only at intervals, never at actual keys.
  Critic(const PhraseBrief& brief, const Pattern& chords, bool minor, Random& random) : scale_{0, minor} {
    const std::vector<Step> steps = Pattern(brief.rhythm).Steps();
    const std::vector<Step> modelSteps = brief.model ? Pattern(brief.model->rhythm).Steps() : std::vector<Step>();
    for (const Step& step : steps) {
      Slot slot{step, chords.At(brief.bar * kBeatsInBar + HarmonicBeat(step.beat, step.beats)).degree};
      // Notes are matched by their exact beat in the phrase. The index of a step doubles as the
      // index of its degree, so a model needs one degree for each note of its rhythm.
      if (const Step* same = FindBy(modelSteps, &Step::beat, step.beat)) {
        slot.model = brief.model->degrees[same - modelSteps.data()];
      }
      if (const Step* earlier = FindBy(steps, &Step::beat, step.beat - kBeatsInBar)) {
        slot.barBefore = static_cast<int>(earlier - steps.data());
      }
      const bool isLast = &step == &steps.back();
      // The slot is pushed further down, so the size is still this note's index. The lower limit
      // of 1 avoids dividing by zero in a phrase of one note.
      const float progress = static_cast<float>(slots_.size()) / std::max(1.0f, Count(steps) - 1.0f);
      for (int degree = kLowestDegree; degree <= kHighestDegree; ++degree) {
        const float distance = degree - brief.centre - HeightAt(brief.contour, progress);
        // An answer should end on the tonic in whatever octave, and other phrases should not.
        const bool endsWrongly = isLast && (WithinOctave(degree) == 0) != brief.isAnswer;
        // The whim is drawn once for each note and degree, so the same candidate is always rated
        // the same during the search.
        slot.costs[degree - kLowestDegree] = distance * distance * kOffContour + random.Value() * kWhim +
                                             HarmonyCost(slot, degree, isLast) + endsWrongly * kWrongEnding;
      }
      slots_.push_back(slot);
    }
  }

  int NoteCount() const { return Count(slots_); }

  float Cost(const std::vector<int>& degrees) const {
    float cost = 0;
    unsigned used = 0;
    for (int i = 0; i < NoteCount(); ++i) {
      cost += slots_[i].costs[degrees[i] - kLowestDegree];
      if (i > 0) cost += MoveCost(degrees, i) + LikenessCost(degrees, i);
      used |= 1u << (degrees[i] - kLowestDegree);
    }
    // Expects up to four different pitches, fewer in a phrase of under six notes. Eight notes on
    // two pitches miss two and pay 10.
    return cost + std::max(0, std::min(4, NoteCount() - 2) - std::popcount(used)) * kPitchTooFew;
  }

 private:
  struct Slot {
    Step step;
    int root = 0;
    std::optional<int> model;
    /// The slot on the same beat of the bar before, or -1.
    int barBefore = -1;
    std::array<float, kDegreeCount> costs{};
  };

  float HarmonyCost(const Slot& slot, int degree, bool isLast) const {
    const int inScale = WithinOctave(degree);
    const bool isPentatonic = scale_.minor ? inScale != 1 && inScale != 5 : inScale != 3 && inScale != 6;
    const float cost = isPentatonic ? 0 : kOutsidePentatonic;
    if (IsChordTone(degree, slot.root)) return cost;
    // A note outside the chord is worst where it is exposed: at the end, held for a beat or more,
    // or on the first or third beat. In major over root 0, degree 3 on beat 1 for half a beat
    // escapes this and costs 1.2 + 1.5 + 1.2 = 3.9.
    const bool dwells = isLast || slot.step.beats >= 1 || std::fmod(slot.step.beat, 2) == 0;
    const bool rubs = IsChordTone(degree - 1, slot.root) && scale_.KeyOf(degree) - scale_.KeyOf(degree - 1) == 1;
    const bool isOnBeat = std::fmod(slot.step.beat, 1) == 0 || slot.step.beats > 0.5;
    return cost + dwells * kDwellsOffChord + rubs * kRubsAgainstChord + isOnBeat * kOffChordOnBeat;
  }

  /// Of reaching note `i` from the one before.
  float MoveCost(const std::vector<int>& d, int i) const {
    const int move = d[i] - d[i - 1];
    const int size = std::abs(move);
    float cost = kByInterval[std::min(size, Count(kByInterval) - 1)];
    if (std::abs(scale_.KeyOf(d[i]) - scale_.KeyOf(d[i - 1])) == 6) cost += kTritone;
    if (size >= kLeap && slots_[i - 1].step.beats < 0.5) cost += kHurriedLeap;
    // A note outside the chord should move on by a step; repeating it costs half as much as
    // leaping away.
    if (size != 1 && !IsChordTone(d[i - 1], slots_[i - 1].root)) cost += size == 0 ? kUnresolved / 2 : kUnresolved;
    if (size > 1 && !IsChordTone(d[i], slots_[i].root)) cost += kUnresolved / 2;
    if (i >= 2) {
      const int before = d[i - 1] - d[i - 2];
      // After a leap the tune should turn back by less than a leap or stay: 0, 4, 3 is free of
      // this cost, while 0, 4, 5 pays it.
      if (std::abs(before) >= kLeap && (Sign(move) == Sign(before) || size >= kLeap)) cost += kLeapNotRecovered;
    }
    if (i >= 3 && d[i] == d[i - 2] && d[i - 1] == d[i - 3]) cost += kGoesNowhere;
    return cost;
  }

  /// A tune is remembered by what it repeats: the moves of its model, and those of its own first bar.
  float LikenessCost(const std::vector<int>& d, int i) const {
    // Gives 0 for the same move, 1 for another size in the same direction, and 2 for another
    // direction.
    const auto unlikeness = [move = d[i] - d[i - 1]](int other) {
      return (move != other) + (Sign(move) != Sign(other));
    };
    const Slot& slot = slots_[i];
    const Slot& previous = slots_[i - 1];
    // The model goes first; the bar before is used only where the model has no note on one of the
    // two beats.
    if (slot.model && previous.model) return unlikeness(*slot.model - *previous.model) * kUnlikeModel;
    if (previous.barBefore < 0 || slot.barBefore < 0) return 0;
    return unlikeness(d[slot.barBefore] - d[previous.barBefore]) * kUnlikeFirstBar;
  }

  Scale scale_;
  std::vector<Slot> slots_;
};

}  // namespace

std::string Phrase::Write() const {
  // Of several equally high notes this is the first, so a phrase gets a single accent.
  const auto peak = std::ranges::max_element(degrees);
  auto degree = degrees.begin();
  std::string text;
  for (const char symbol : rhythm) {
    if (symbol != kRhythmNote) {
      text += symbol;
      continue;
    }
    text += WriteDegree(*degree);
    if (degree++ == peak) text += '!';
  }
  return text;
}

Phrase ComposePhrase(const PhraseBrief& brief, const Pattern& chords, bool minor, Random& random) {
  constexpr int kTries = 5000;
  constexpr float kFirstTolerance = 6;
  const Critic critic(brief, chords, minor, random);
  std::vector<int> degrees(critic.NoteCount(), RoundToInt(brief.centre));
  float cost = critic.Cost(degrees);
  // Early on a change for the worse is let through, so that the search does not stick at its first fair idea.
  for (int left = kTries; left > 0; --left) {
    std::vector<int> changed = degrees;
    // Moves a run of one to three neighbouring notes together by one or two degrees. The rhythm
    // must contain a note, or there is no index to draw.
    const int first = random.Range(0, Count(changed));
    const int last = std::min(first + random.Range(1, 4), Count(changed));
    const int shift = random.Range(1, 3) * (random.Chance(0.5f) ? 1 : -1);
    for (int i = first; i < last; ++i) changed[i] = std::clamp(changed[i] + shift, kLowestDegree, kHighestDegree);
    const float changedCost = critic.Cost(changed);
    const float heat = static_cast<float>(left) / kTries;
    // The tolerance shrinks with the square of the tries left: 6 at first, 1.5 halfway and almost
    // nothing at the end. The phrase returned is the last one accepted.
    if (changedCost < cost + kFirstTolerance * heat * heat) {
      degrees = std::move(changed);
      cost = changedCost;
    }
  }
  return {brief.rhythm, degrees};
}

}  // namespace qv::studio
