/*
 * Adds a room and an echo to a stereo mix from mono sends, both built on one kind of ring-buffer
 * delay. For the room, the send loses its low end, is smeared by three diffusers in a row, and
 * then feeds eight damped paths that share their output with one another on every frame. The echo
 * is a pair of lines that feed each other.
 */
#include "studio/music/sound/Ambience.h"

#include <array>

#include "studio/music/sound/Filter.h"

namespace qv::studio {
namespace {

class Delay {
 public:
  explicit Delay(size_t frames) : line_(frames) {}

  // The slot due to be overwritten next holds the sample from a full line ago, so it has to be
  // read before `Push`.
  float Oldest() const { return line_[position_]; }
  void Push(float sample) {
    line_[position_] = sample;
    if (++position_ == line_.size()) position_ = 0;
  }
  /// Smears an attack in time without colouring it.
  float Diffuse(float sample) {
    constexpr float kSmear = 0.6f;
    const float delayed = Oldest();
    const float fed = sample + delayed * kSmear;
    Push(fed);
    return delayed - fed * kSmear;
  }

 private:
  std::vector<float> line_;
  size_t position_ = 0;
};

/// One path of the hall: a delay that loses level and treble on every pass.
struct Reflection {
  static constexpr double kDecaySeconds = 1.5;
  static constexpr float kTrebleKept = 0.6f;

  // Loss grows with length, so that long and short paths die away together: one that lasts a tenth
  // of `kDecaySeconds` loses 6 dB on each pass.
  explicit Reflection(size_t frames) : delay(frames), gain(GainOf(-60.0 * frames / FramesIn(kDecaySeconds))) {}

  float Next() { return heard += (delay.Oldest() * gain - heard) * kTrebleKept; }

  Delay delay;
  float gain;
  float heard = 0;
};

}  // namespace

void AddReverb(std::span<const float> send, Sound& mix) {
  constexpr float kWetGain = 0.4f;
  // Prime lengths, so that no two paths ring together.
  std::array paths{Reflection(1427), Reflection(1637), Reflection(1871), Reflection(2129),
                   Reflection(2411), Reflection(2719), Reflection(3061), Reflection(3449)};
  std::array diffusers{Delay(229), Delay(347), Delay(613)};
  Filter mud = Filter::HighPass(240);
  for (size_t i = 0; i < mix.size(); ++i) {
    // The offset keeps the dying tail away from denormal numbers.
    float input = mud(send[i]) + 1e-15f;
    for (Delay& diffuser : diffusers) input = diffuser.Diffuse(input);
    float sum = 0;
    for (Reflection& path : paths) sum += path.Next();
    // Taking 2/8 of the sum from each of the eight paths mixes them without changing their total
    // energy, so only `gain` and the treble loss end the tail.
    const float shared = sum * 2 / paths.size();
    for (Reflection& path : paths) path.delay.Push(input + path.heard - shared);
    mix[i] += Frame{paths[0].heard - paths[2].heard + paths[5].heard - paths[7].heard,
                    paths[1].heard - paths[3].heard + paths[4].heard - paths[6].heard} *
              kWetGain;
  }
}

void AddEcho(std::span<const float> send, double seconds, Sound& mix) {
  constexpr float kFeedback = 0.45f;
  Delay left(FramesIn(seconds));
  Delay right(FramesIn(seconds));
  Filter dull = Filter::LowPass(3500);
  for (size_t i = 0; i < mix.size(); ++i) {
    // Both lines are read before either is written. A click sounds on the left after `seconds`, on
    // the right after twice that at 0.45, then on the left again at about 0.2.
    const Frame heard{left.Oldest(), right.Oldest()};
    left.Push(dull(send[i] + heard.right * kFeedback));
    right.Push(heard.left * kFeedback);
    mix[i] += heard;
  }
}

}  // namespace qv::studio
