/*
 * Turns a written cue into finished sound. Perform mixes the parts through the band's players,
 * adds the sweeps, closes the loop or fades the end, and then sets the loudness. That order
 * matters, because loudness is measured on what will be heard. A cue that breaks a rule throws
 * std::invalid_argument.
 */
#include "studio/sounds/Cue.h"

#include <stdexcept>

#include "studio/music/compose/Drummer.h"
#include "studio/music/sound/Loudness.h"
#include "studio/music/sound/Mastering.h"
#include "studio/music/sound/Mixdown.h"
#include "studio/music/sound/Notation.h"

namespace qv::studio {
namespace {

// The fade takes a quarter of the cue up to kLongestFade: 0.5 s for a cue of 2 s, and 0.8 s from
// 3.2 s on.
constexpr double kFadedShare = 0.25;
constexpr double kLongestFade = 0.8;
/// What rings on this long after a loop's end is heard over its beginning.
constexpr double kLoopTailSeconds = 2;

void Require(bool holds, const std::string& problem) {
  if (!holds) throw std::invalid_argument(problem);
}

// A drum symbol gives one key and ignores the chord. A degree gives a key for each entry of the
// chord, so degree 1 with {0, 2, 4} sounds degrees 1, 3 and 5.
std::vector<int> KeysOf(const Step& step, const Player& player) {
  const Drum* drum = FindDrum(step.symbol);
  Require(player.drums ? drum != nullptr : step.IsDegree(), std::string("its player has no note ") + step.symbol);
  if (player.drums) return {drum->key};
  std::vector<int> keys;
  for (const int above : player.chord) keys.push_back(Scale{player.tonic}.KeyOf(step.degree + above));
  return keys;
}

ScoreTrack TrackOf(const Player& player, const Pattern& pattern, int bars) {
  ScoreTrack track{player};
  // An effect has 0 bars and plays its pattern once; a pattern longer than the cue's bars is not
  // cut here.
  for (int bar = 0; bar < std::max(bars, pattern.Bars()); ++bar) {
    for (const Step& step : pattern.Bar(bar)) {
      for (const int key : KeysOf(step, player)) {
        track.notes.push_back({bar * kBeatsInBar + step.beat, step.beats, key, step.Strength()});
      }
    }
  }
  return track;
}

Score ScoreOf(const Cue& cue, const CueBand& band) {
  Score score{.bpm = 60.0 * kBeatsInBar / cue.barSeconds, .seconds = cue.seconds + (cue.loops ? kLoopTailSeconds : 0)};
  for (const auto& [name, notes] : cue.parts) {
    Require(band.contains(name), "the band has no " + name);
    score.tracks.push_back(TrackOf(band.at(name), Pattern(notes), cue.bars));
  }
  return score;
}

// Adds what lies past the end onto the beginning, wrapping again if the tail outlasts the loop.
// With a length of 4, frames 4 and 5 land on 0 and 1. The length must be above 0.
void CloseLoop(Sound& sound, size_t length) {
  for (size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
  sound.resize(length);
}

}  // namespace

Sound Perform(const Cue& cue, const CueBand& band) {
  Require(cue.seconds > 0 && cue.barSeconds > 0, "seconds and barSeconds must be above 0");
  Sound sound = cue.parts.empty() ? Sound(FramesIn(cue.seconds)) : MixDown(ScoreOf(cue, band));
  for (const Sweep& sweep : cue.sweeps) {
    Require(sweep.at >= 0 && sweep.seconds > 0 && sweep.from > 0 && sweep.to > 0, "a sweep needs a length and a pitch");
    AddSweep(sweep, sound);
  }

  if (cue.loops) {
    CloseLoop(sound, FramesIn(cue.seconds));
  } else {
    FadeOut(sound, std::min(kLongestFade, cue.seconds * kFadedShare));
  }
  // Measured after the fade or the loop, which both change the loudness. The gain can lift peaks
  // too high, so the limiter comes last.
  Amplify(sound, GainOf(cue.loudness - (cue.bars > 0 ? LoudnessOf(sound) : PeakLoudnessOf(sound))));
  Limit(sound);
  return sound;
}

}  // namespace qv::studio
