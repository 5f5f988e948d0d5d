#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::studio {

inline constexpr int kBeatsInBar = 4;
inline constexpr int kDegreesInOctave = 7;

struct Step {
  double beat = 0;
  double beats = 0;
  /// As written. What a letter means is up to the part that plays it.
  char symbol = 0;
  /// For a digit: the steps of the scale above "1".
  int degree = 0;
  bool accented = false;

  bool IsDegree() const { return symbol >= '1' && symbol <= '7'; }
  /// A small letter is played softly.
  float Strength() const { return symbol >= 'a' && symbol <= 'z' ? 0.55f : 1; }
};

/// Some bars of one part, such as "3-3-5--1'!|-.6-5-..". Bars are parted by "|", and each is shared evenly among its
/// steps. A step is a degree of the scale (1 to 7), a letter, "-" to hold the note before, or "." for a rest. After a
/// note, "'" and "," move it an octave up and down and "!" accents it. Spaces are for the eye.
class Pattern {
 public:
  /// Throws `std::invalid_argument` for what is not notation.
  explicit Pattern(std::string_view text);

  const std::vector<Step>& Steps() const { return steps_; }
  int Bars() const { return bars_; }
  /// The steps that begin in a bar, with beats counted from its start. The pattern repeats for ever.
  std::vector<Step> Bar(int bar) const;
  /// The last step that has begun by `beat`, or the first. The pattern repeats, and must have a step.
  const Step& At(double beat) const;

 private:
  void ReadBar(std::string_view bar, bool& isSounding);

  std::vector<Step> steps_;
  int bars_ = 0;
};

/// A degree as the notation writes it: 0 is "1", 7 is "1'" and -1 is "7,".
std::string WriteDegree(int degree);

constexpr int WithinOctave(int degree) { return (degree % kDegreesInOctave + kDegreesInOctave) % kDegreesInOctave; }

struct Scale {
  /// The key of degree 0; 60 is middle C.
  int tonic = 60;
  bool minor = false;

  int KeyOf(int degree) const;
};

}  // namespace qv::studio
