/*
 * Lays out a song's bars: it rounds the intro up to whole pairs of bars, picks the form whose
 * length comes closest to the ideal, and adds the sections in order, since a bar's start follows
 * from the number of bars before it.
 */
#include "studio/music/compose/Form.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "studio/music/sound/Notation.h"

namespace qv::studio {
namespace {

constexpr double kIdealSeconds = 76;
constexpr int kChorusBars = 8;

/// The bars of each stage.
using Form = std::array<int, 5>;
constexpr Form kForms[] = {{4, 4, 8, 4, 8},  {8, 4, 8, 4, 8},  {8, 4, 8, 4, 12},
                           {8, 4, 8, 8, 12}, {8, 4, 8, 8, 16}, {16, 8, 8, 8, 16}};

void AddSection(std::vector<Bar>& bars, Section section, int length) {
  for (int index = 0; index < length; ++index) {
    // A chorus that is drawn out repeats its last bars, so that it still ends with its ending.
    const int themeBar = index < kChorusBars ? index : index + kChorusBars - length;
    // In a section of 12 bars, bars 8 to 11 play theme bars 4 to 7.
    bars.push_back({section, static_cast<double>(bars.size() * kBeatsInBar), index, length - 1 - index, themeBar});
  }
}

}  // namespace

std::vector<Bar> LayOutSong(int bpm, double introSeconds) {
  const double barSeconds = kBeatsInBar * 60.0 / bpm;
  const int introBars = 2 * static_cast<int>(std::ceil(introSeconds / barSeconds / 2));
  // With bars of 2 seconds and a 4-bar intro, the second form lasts 74.6 seconds and wins over
  // 66.6 and 82.6.
  const Form& form = *std::ranges::min_element(kForms, {}, [&](const Form& candidate) {
    const int bars = std::accumulate(candidate.begin(), candidate.end(), introBars);
    return std::abs(bars * barSeconds + kEndingSeconds - kIdealSeconds);
  });
  std::vector<Bar> bars;
  AddSection(bars, Section::Intro, introBars);
  // The stages must stand in the order of Section, whose value 0 is the intro.
  for (size_t stage = 0; stage < form.size(); ++stage) AddSection(bars, static_cast<Section>(stage + 1), form[stage]);
  return bars;
}

}  // namespace qv::studio
