/*
 * Renders a score to audio by way of four buses. Each track's notes are synthesised, shaped to a
 * common loudness and added to the dry or the pumped bus, and also to the mono sends for reverb
 * and echo. The ambience then joins the pumped bus, which is ducked at the score's pump beats
 * before it is added to the dry one.
 */
#include "studio/music/sound/Mixdown.h"

#include <algorithm>
#include <map>

#include "studio/music/sound/Ambience.h"
#include "studio/music/sound/Filter.h"
#include "studio/music/sound/Loudness.h"
#include "studio/music/sound/Synthesiser.h"

namespace qv::studio {
namespace {

constexpr double kNoteLoudness = -20;
constexpr double kEchoBeats = 0.75;
constexpr double kPumpBeats = 0.7;
constexpr double kPumpAttackSeconds = 0.004;

struct Buses {
  explicit Buses(size_t frames) : dry(frames), pumped(frames), reverb(frames), echo(frames) {}

  Sound dry;
  Sound pumped;
  std::vector<float> reverb;
  std::vector<float> echo;
};

// Keeps the total power the same wherever the sound stands: the squares of the gains add up to 2,
// from 1 and 1 in the middle to 0 and 2 at the far right.
void Pan(Sound& sound, float pan) {
  const Frame gains{std::sqrt(1 - pan), std::sqrt(1 + pan)};
  for (Frame& frame : sound) frame = {frame.left * gains.left, frame.right * gains.right};
}

/// Some sounds of the bank lean to one side. The score decides where they stand, so they are brought to the middle.
void Centre(Sound& sound) {
  constexpr float kWidthKept = 0.5f;
  for (Frame& frame : sound) {
    const float side = (frame.left - frame.right) / 2 * kWidthKept;
    frame = {frame.Mono() + side, frame.Mono() - side};
  }
}

Sound Shape(Sound sound, const Instrument& instrument) {
  if (instrument.lowCut > 0) Filter::HighPass(instrument.lowCut).ApplyTo(sound);
  if (instrument.highCut > 0) Filter::LowPass(instrument.highCut).ApplyTo(sound);
  if (instrument.reversed) std::ranges::reverse(sound);
  Centre(sound);
  Pan(sound, instrument.pan);
  // Levelling comes last because filtering, centring and panning all change the loudness. An
  // instrument at -6 dB ends up with notes that peak at -26 LUFS.
  Amplify(sound, GainOf(kNoteLoudness + instrument.level - PeakLoudnessOf(sound)));
  return sound;
}

void Place(const Sound& sound, size_t start, float strength, const Instrument& instrument, Buses& buses) {
  Sound& bus = instrument.pumped ? buses.pumped : buses.dry;
  // What would ring on past the end of the score is cut off here.
  const size_t end = std::min(bus.size(), start + sound.size());
  for (size_t i = start; i < end; ++i) {
    const Frame frame = sound[i - start] * strength;
    bus[i] += frame;
    buses.reverb[i] += frame.Mono() * instrument.reverb;
    buses.echo[i] += frame.Mono() * instrument.echo;
  }
}

/// Music repeats itself, so each different note is synthesised once and placed wherever it is played.
void PlayTrack(const Score& score, const ScoreTrack& track, Synthesiser& synthesiser, Buses& buses) {
  const Instrument& instrument = track.instrument;
  std::map<std::pair<int, size_t>, Sound> played;
  for (const ScoreNote& note : track.notes) {
    const double seconds = score.SecondsAt(note.beats);
    // The length is keyed in whole frames, so rounding in the beats does not split equal notes.
    // Strength is left out of the key because `Place` applies it.
    Sound& sound = played[{note.key, FramesIn(seconds)}];
    if (sound.empty()) sound = Shape(synthesiser.Play(instrument, note.key, seconds), instrument);
    size_t start = FramesIn(score.SecondsAt(note.beat));
    // A reversed sound has to end where its note ends. With a start of 1000, a length of 500 and a
    // sound of 800 frames, it begins at 700; one that would begin before the score is moved to
    // frame 0.
    if (instrument.reversed) start = std::max(start + FramesIn(seconds), sound.size()) - sound.size();
    Place(sound, start, note.strength, instrument, buses);
  }
}

void Pump(const Score& score, Sound& bus) {
  const size_t attack = FramesIn(kPumpAttackSeconds);
  const size_t length = FramesIn(score.SecondsAt(kPumpBeats));
  std::vector<float> dips(bus.size());
  for (const double beat : score.pumpBeats) {
    const size_t start = FramesIn(score.SecondsAt(beat));
    for (size_t i = 0; i < length && start + i < dips.size(); ++i) {
      const float progress = static_cast<float>(i) / static_cast<float>(length);
      const float onset = std::min(1.0f, static_cast<float>(i) / static_cast<float>(attack));
      // The dip rises over the short attack, which avoids a click, and eases back to nothing by
      // the end of `length`. Taking the larger value keeps overlapping dips from adding up beyond
      // a full one.
      dips[start + i] = std::max(dips[start + i], onset * (1 - progress * progress * (3 - 2 * progress)));
    }
  }
  for (size_t i = 0; i < bus.size(); ++i) bus[i] = bus[i] * (1 - dips[i] * score.pumpDepth);
}

}  // namespace

Sound MixDown(const Score& score) {
  Buses buses(FramesIn(score.seconds));
  Synthesiser synthesiser;
  for (const ScoreTrack& track : score.tracks) PlayTrack(score, track, synthesiser, buses);
  // Reverb and echo go in before `Pump`, so the tails of the dry instruments duck as well.
  AddReverb(buses.reverb, buses.pumped);
  AddEcho(buses.echo, score.SecondsAt(kEchoBeats), buses.pumped);
  Pump(score, buses.pumped);
  for (size_t i = 0; i < buses.dry.size(); ++i) buses.dry[i] += buses.pumped[i];
  // A member of a local is not moved implicitly, so without the move the whole sound would be
  // copied.
  return std::move(buses.dry);
}

}  // namespace qv::studio
