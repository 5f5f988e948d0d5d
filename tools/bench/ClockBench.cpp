#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "bench/Bench.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioPlayer.h"

namespace qv::bench {
namespace {

constexpr double kSongSeconds = 180;
constexpr int kSongRate = 8000;
constexpr double kLeadIn = 3.4;
constexpr double kLatency = 1024.0 / kMixRate;
constexpr double kMaxLateness = 0.008;
/// A sound card's crystal never quite agrees with the system clock.
constexpr double kCardSpeed = 1.0002;

/// A sound card that asks for buffers of uneven size, each a little late, and notes where the song begins in them.
class SimulatedCard {
 public:
  explicit SimulatedCard(double& now) : now_(now) {}

  void RunUntil(double time) {
    while (nextRequestAt_ <= time) Request();
    now_ = time;
  }

  /// How much of the song has come out of the speaker, going by the samples alone.
  double SongHeard() const { return songStart_ ? std::max(0.0, now_ * kCardSpeed - kLatency - *songStart_) : 0; }

 private:
  void Request() {
    now_ = nextRequestAt_;
    std::vector<float> buffer(std::uniform_int_distribution<std::size_t>(256, 1024)(random_) * kMixChannels);
    Audio::Render(buffer);
    for (std::size_t index = 0; index < buffer.size(); index += kMixChannels, ++framesMixed_) {
      if (!songStart_ && buffer[index] != 0) songStart_ = framesMixed_ / kMixRate;
    }
    const double due = framesMixed_ / kMixRate / kCardSpeed;
    nextRequestAt_ = std::max(now_, due + std::uniform_real_distribution(0.0, kMaxLateness)(random_));
  }

  double& now_;
  std::mt19937 random_{1};
  double nextRequestAt_ = 0;
  double framesMixed_ = 0;
  std::optional<double> songStart_;
};

/// Between 240 and 30 frames a second, with a stall now and then.
double FrameLength(std::mt19937& random) {
  return std::bernoulli_distribution(0.01)(random) ? 0.25 : std::uniform_real_distribution(0.004, 0.033)(random);
}

double LargestClockError() {
  double now = 0;
  Audio::Reset();
  Audio::AttachDevice(kLatency, [&now] { return now; });
  SimulatedCard card(now);
  AudioPlayer song;
  song.SetClip(AudioClip::FromSamples("song", std::vector<float>(kSongSeconds * kSongRate, 0.5f), 1, kSongRate));
  song.PlayScheduled(kLeadIn);

  std::mt19937 random(2);
  double largest = 0;
  while (card.SongHeard() < kSongSeconds && now < 2 * kSongSeconds) {
    card.RunUntil(now + FrameLength(random));
    Audio::BeginFrame(0);
    largest = std::max(largest, std::abs(song.Time() - std::min(card.SongHeard(), kSongSeconds)));
  }
  Audio::Reset();
  return largest;
}

const Benchmark kClock("clock", [] { Report("clock.error_max_ms", LargestClockError() * 1000); });

}  // namespace
}  // namespace qv::bench
