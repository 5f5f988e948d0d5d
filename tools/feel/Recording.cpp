/*
 * Captures a PulseAudio source on its own thread into a mono buffer whose size is fixed at the
 * start, and provides the monotonic clock and sleep that the other threads share. Each block is
 * written first, then published through the sample count, then logged with its arrival time, so a
 * reader that takes the count before the samples sees finished data.
 */
#include "feel/Recording.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <array>
#include <ctime>
#include <stdexcept>

namespace qv::feel {
namespace {

constexpr int kChannels = 2;
/// Two milliseconds at 48 kHz: short blocks make the earliest arrivals lie close to the moment the sink played them.
constexpr int kBlockFrames = 96;

}  // namespace

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void SleepUntil(double seconds) {
  // An absolute moment is split in two: 12.25 becomes 12 s and 250000000 ns. One already past
  // returns at once.
  timespec until{};
  until.tv_sec = static_cast<time_t>(seconds);
  until.tv_nsec = static_cast<long>((seconds - static_cast<double>(until.tv_sec)) * 1e9);
  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
}

Recording::Recording(const std::string& source, int sampleRate, double longestSeconds)
    : sampleRate_(sampleRate), samples_(static_cast<std::size_t>(longestSeconds * sampleRate)) {
  const pa_sample_spec spec{
      .format = PA_SAMPLE_FLOAT32LE, .rate = static_cast<uint32_t>(sampleRate), .channels = kChannels};
  pa_buffer_attr buffer{};
  buffer.maxlength = static_cast<uint32_t>(-1);
  // 96 frames of two floats make fragments of 768 bytes.
  buffer.fragsize = kBlockFrames * kChannels * sizeof(float);
  int error = 0;
  pa_simple* stream = pa_simple_new(nullptr, "quavelo-feel", PA_STREAM_RECORD, source.c_str(), "what the game plays",
                                    &spec, nullptr, &buffer, &error);
  if (!stream) throw std::runtime_error(std::string("cannot record the sound: ") + pa_strerror(error));
  stream_ = stream;
  thread_ = std::thread([this, stream] { Record(stream); });
}

Recording::~Recording() {
  // The thread reads from the stream, so it must have ended before the stream is freed.
  Stop();
  if (stream_) pa_simple_free(static_cast<pa_simple*>(stream_));
}

void Recording::Stop() {
  isStopping_ = true;
  if (thread_.joinable()) thread_.join();
}

std::vector<Arrival> Recording::Arrivals() const {
  const std::scoped_lock lock(arrivalsLock_);
  return arrivals_;
}

void Recording::Record(void* stream) {
  std::array<float, kBlockFrames * kChannels> block{};
  std::int64_t count = 0;
  while (!isStopping_) {
    int error = 0;
    if (pa_simple_read(static_cast<pa_simple*>(stream), block.data(), sizeof(block), &error) < 0) return;
    // Stamped before the mixing below, whose time would otherwise count as delay.
    const double now = MonotonicSeconds();
    for (int frame = 0; frame < kBlockFrames && count < static_cast<std::int64_t>(samples_.size()); ++frame, ++count) {
      samples_[count] = (block[frame * kChannels] + block[frame * kChannels + 1]) / kChannels;
    }
    // The release pairs with the acquire in `Count()`, making the samples written above visible to
    // whoever reads the new count.
    count_.store(count, std::memory_order_release);
    const std::scoped_lock lock(arrivalsLock_);
    arrivals_.push_back({count, now});
  }
}

}  // namespace qv::feel
