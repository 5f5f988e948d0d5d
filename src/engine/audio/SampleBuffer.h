#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/audio/SampleFormat.h"

namespace qv {

class VorbisReader;

/// A clip's samples, decoded block by block so that playback can start anywhere without waiting for the rest.
class SampleBuffer {
 public:
  SampleBuffer(const SampleFormat& format, std::span<const std::int16_t> samples);
  /// Decodes nothing yet. With no reader the buffer stays silent.
  SampleBuffer(const SampleFormat& format, std::unique_ptr<VorbisReader> reader);
  ~SampleBuffer();

  const SampleFormat& Format() const { return format_; }

  /// Between -1 and 1; 0 where nothing has been decoded yet. Never blocks, on any thread.
  float At(std::int64_t frame, int channel) const {
    if (!isDecoded_[BlockOf(frame)].load(std::memory_order_acquire)) return 0;
    return SampleAt(frame, channel).load(std::memory_order_relaxed) / kFullScale;
  }
  /// For recording into a buffer that was made from samples, also while it plays.
  void Overwrite(std::int64_t frame, int channel, std::int16_t sample) {
    SampleAt(frame, channel).store(sample, std::memory_order_relaxed);
  }

  /// Has a worker thread decode everything, going on from `frame` first.
  void DecodeAhead(std::int64_t frame);
  /// Returns once the block that holds `frame` is decoded.
  void DecodeNow(std::int64_t frame);

 private:
  static constexpr std::int64_t kBlockFrames = 8192;
  static std::size_t BlockOf(std::int64_t frame) { return static_cast<std::size_t>(frame / kBlockFrames); }

  std::atomic_ref<std::int16_t> SampleAt(std::int64_t frame, int channel) const {
    return std::atomic_ref(samples_[static_cast<std::size_t>(frame * format_.channels + channel)]);
  }

  bool DecodeNextWanted();
  void DecodeBlock(std::size_t block);

  SampleFormat format_;
  std::unique_ptr<std::int16_t[]> samples_;  ///< Left untouched until decoded, so that it costs no memory before.
  std::vector<std::atomic<bool>> isDecoded_;
  std::atomic<std::size_t> wantedBlock_ = 0;
  std::mutex readerMutex_;
  std::unique_ptr<VorbisReader> reader_;
  std::jthread worker_;  ///< Last, so that it is joined before anything it uses goes.
};

}  // namespace qv
