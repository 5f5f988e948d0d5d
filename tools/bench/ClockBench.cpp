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
/// However seldom a sound server asks for more, our device asks it what is heard this often.
constexpr double kLongestSleep = 0.002;

/// A sound device that differs from what the clock might expect. It says what it has played, as a sound server does.
struct Device {
  double latency;            ///< What it keeps queued between the mix and the speaker.
  double lateness;           ///< Requests come up to this late.
  double reportError;        ///< Its reports of what is heard are off by up to this much, either way.
  double speed;              ///< Its crystal against the system clock.
  double dropOutAt = 0;      ///< Stands still this far into the run,
  double dropOutLength = 0;  ///< for this long.
};

constexpr Device kDevices[] = {
    {.latency = 0.010, .lateness = 0.001, .reportError = 0, .speed = 1},
    {.latency = 0.045, .lateness = 0.001, .reportError = 0, .speed = 1},
    {.latency = 0.010, .lateness = 0.008, .reportError = 0.005, .speed = 1},
    {.latency = 0.010, .lateness = 0.001, .reportError = 0, .speed = 1, .dropOutAt = 61.2345, .dropOutLength = 0.3},
    {.latency = 0.010, .lateness = 0.001, .reportError = 0, .speed = 0.999},
    {.latency = 0.010, .lateness = 0.001, .reportError = 0, .speed = 1.001},
};

/// Asks for buffers of uneven size whenever its queue runs short, a little late each time, plays them at its own
/// speed (standing still while its queue is empty or it drops out), and notes where the song begins in them. It says
/// what it has played whenever it wakes.
class SimulatedDevice {
 public:
  SimulatedDevice(const Device& device, double& now) : device_(device), now_(now) {}

  void RunUntil(double time) {
    while (nextWakeAt_ <= time) WakeUp();
    now_ = time;
  }

  /// How much of the song has come out of the speaker, going by the samples alone.
  double SongHeard() const { return songStart_ ? std::max(0.0, HeardAt(now_) - *songStart_) / kMixRate : 0; }

 private:
  bool IsDroppingOut(double time) const {
    return time >= device_.dropOutAt && time < device_.dropOutAt + device_.dropOutLength;
  }

  /// Frames played by `time`, which is never before the last request.
  double HeardAt(double time) const {
    const double dropOutEnd = device_.dropOutAt + device_.dropOutLength;
    const double stoodStill = std::max(0.0, std::min(time, dropOutEnd) - std::max(playedAt_, device_.dropOutAt));
    return std::min(framesMixed_, played_ + (time - playedAt_ - stoodStill) * device_.speed * kMixRate);
  }

  double RunsDownIn() const { return (framesMixed_ - played_) / kMixRate / device_.speed - device_.latency; }

  void WakeUp() {
    now_ = nextWakeAt_;
    played_ = HeardAt(now_);
    playedAt_ = now_;
    if (RunsDownIn() <= 0) Request();
    const double error = std::uniform_real_distribution(0.0, device_.reportError)(random_) * kMixRate;
    const bool isPlaying = played_ < framesMixed_ && !IsDroppingOut(now_);
    Audio::Heard(now_, std::clamp(played_ + error, 0.0, framesMixed_), isPlaying);
    const double lateness = std::uniform_real_distribution(0.0, device_.lateness)(random_);
    nextWakeAt_ = now_ + std::clamp(RunsDownIn(), 0.0, kLongestSleep) + lateness;
  }

  void Request() {
    std::vector<float> buffer(std::uniform_int_distribution<std::size_t>(256, 1024)(random_) * kMixChannels);
    Audio::Render(buffer);
    for (std::size_t index = 0; index < buffer.size(); index += kMixChannels, ++framesMixed_) {
      if (!songStart_ && buffer[index] != 0) songStart_ = framesMixed_;
    }
  }

  const Device& device_;
  double& now_;
  std::mt19937 random_{1};
  double nextWakeAt_ = 0;
  double framesMixed_ = 0;
  double played_ = 0;
  double playedAt_ = 0;
  std::optional<double> songStart_;
};

/// Between 240 and 30 frames a second, with a stall now and then.
double FrameLength(std::mt19937& random) {
  return std::bernoulli_distribution(0.01)(random) ? 0.25 : std::uniform_real_distribution(0.004, 0.033)(random);
}

double LargestClockError(const Device& device) {
  double now = 0;
  Audio::Reset();
  Audio::AttachTimedDevice([&now] { return now; });
  SimulatedDevice simulated(device, now);
  AudioPlayer song;
  song.SetClip(AudioClip::FromSamples("song", std::vector<float>(kSongSeconds * kSongRate, 0.5f), 1, kSongRate));
  song.PlayScheduled(kLeadIn);

  std::mt19937 random(2);
  double largest = 0;
  while (simulated.SongHeard() < kSongSeconds && now < 2 * kSongSeconds) {
    simulated.RunUntil(now + FrameLength(random));
    Audio::BeginFrame(0);
    largest = std::max(largest, std::abs(song.Time() - std::min(simulated.SongHeard(), kSongSeconds)));
  }
  Audio::Reset();
  return largest;
}

const Benchmark kClock("clock", [] {
  double largest = 0;
  for (const Device& device : kDevices) largest = std::max(largest, LargestClockError(device));
  Report("clock.error_max_ms", largest * 1000);
});

}  // namespace
}  // namespace qv::bench
