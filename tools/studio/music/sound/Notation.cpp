/*
 * Reads the text notation into timed steps and turns scale degrees back into text or into keys. A
 * pattern is parsed bar by bar in its constructor, which leaves the steps in order of their beats;
 * the lookups rely on that order and wrap around the pattern's length.
 */
#include "studio/music/sound/Notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace qv::studio {
namespace {

bool IsMark(char symbol) { return symbol == '\'' || symbol == ',' || symbol == '!'; }
bool TakesTime(char symbol) { return symbol != ' ' && !IsMark(symbol); }
bool IsLetter(char symbol) { return (symbol >= 'a' && symbol <= 'z') || (symbol >= 'A' && symbol <= 'Z'); }
// Rounds down for negative degrees too: -1 lies 6 above the octave's start, so it gives (-1 - 6) /
// 7 = -1.
int OctaveOf(int degree) { return (degree - WithinOctave(degree)) / kDegreesInOctave; }

}  // namespace

Pattern::Pattern(std::string_view text) {
  // Carried from bar to bar, so that a "-" at the start of a bar can hold the last note of the one
  // before.
  bool isSounding = false;
  for (const std::string& bar : Split(text, '|')) {
    ReadBar(bar, isSounding);
    ++bars_;
  }
}

void Pattern::ReadBar(std::string_view bar, bool& isSounding) {
  const auto fail = [&](std::string_view problem) {
    throw std::invalid_argument(fmt::format("bar {} (\"{}\") {}", bars_ + 1, bar, problem));
  };
  // Only even and triplet divisions pass, which catches a step too many or too few.
  constexpr int kFinestDivision = 96;
  const auto count = std::ranges::count_if(bar, TakesTime);
  // Six steps pass, as 96 / 6 leaves nothing over, while five or seven are refused. The zero test
  // must come first, since a remainder by zero is undefined.
  if (count == 0 || kFinestDivision % count != 0) fail(fmt::format("has {} steps", count));

  const double length = static_cast<double>(kBeatsInBar) / static_cast<double>(count);
  int index = 0;
  for (const char symbol : bar) {
    const Step step{bars_ * kBeatsInBar + index * length, length, symbol, symbol - '1'};
    // Marks and spaces do not advance the index, so they leave the timing alone. In a bar of eight
    // steps, each lasts half a beat.
    index += TakesTime(symbol);
    if (step.IsDegree() || IsLetter(symbol)) {
      steps_.push_back(step);
      isSounding = true;
    } else if (symbol == '.') {
      isSounding = false;
    } else if (symbol == '-' || IsMark(symbol)) {
      // This check also guarantees that `steps_` has a last note to change. A rest ends the note,
      // so a mark after it is refused.
      if (!isSounding) fail(fmt::format("has \"{}\" without a note before it", symbol));
      Step& note = steps_.back();
      if (symbol == '-') note.beats += length;
      if (symbol == '\'') note.degree += kDegreesInOctave;
      if (symbol == ',') note.degree -= kDegreesInOctave;
      if (symbol == '!') note.accented = true;
    } else if (symbol != ' ') {
      fail(fmt::format("has the unknown sign \"{}\"", symbol));
    }
  }
}

std::vector<Step> Pattern::Bar(int bar) const {
  std::vector<Step> found;
  for (Step step : steps_) {
    step.beat -= bar % bars_ * kBeatsInBar;
    if (step.beat >= 0 && step.beat < kBeatsInBar) found.push_back(step);
  }
  return found;
}

const Step& Pattern::At(double beat) const {
  // Finds the first step after the wrapped beat; the one before it is the answer. In two bars,
  // beat 9 wraps to 1, so a step at 0 is chosen over one at 2.
  const auto later = std::ranges::upper_bound(steps_, std::fmod(beat, bars_ * kBeatsInBar), {}, &Step::beat);
  return later == steps_.begin() ? *later : *(later - 1);
}

std::string WriteDegree(int degree) {
  const int octave = OctaveOf(degree);
  // One mark is written for each octave away from the first: -8 becomes "7,,".
  return std::to_string(WithinOctave(degree) + 1) + std::string(std::abs(octave), octave > 0 ? '\'' : ',');
}

int Scale::KeyOf(int degree) const {
  constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
  constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
  // With a tonic of 60 in major, degree -1 gives 60 - 12 + 11 = 59.
  return tonic + 12 * OctaveOf(degree) + (minor ? kMinor : kMajor)[WithinOctave(degree)];
}

}  // namespace qv::studio
