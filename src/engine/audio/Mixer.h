#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/Voice.h"

namespace qv {

/// Sums voices into stereo. One thread publishes, one mixes, and neither ever waits for the other.
class Mixer {
 public:
  enum class Decoding { Skip, Wait };

  /// Replaces all voices. Whatever the old ones held is freed here, never on the mixing thread.
  void Publish(const std::vector<Voice>& voices);
  void SetVolume(float volume) { volume_ = volume; }
  float Volume() const { return volume_; }
  /// The first frame that a voice published now can still sound in.
  std::int64_t NextFrame() const { return nextFrame_; }

  /// Fills `out` with the next interleaved frames. With `Decoding::Skip` it neither locks nor allocates, and samples
  /// that are not decoded yet are silent.
  void Mix(std::span<float> out, Decoding decoding);
  /// Lets frames pass unheard.
  void Skip(std::int64_t frames) { nextFrame_ += frames; }

 private:
  static constexpr unsigned kFresh = 4;

  void ApplyVolumeAndLimit(std::span<float> out);

  /// A triple buffer: each side owns one list, and swaps it with the spare one.
  std::array<std::vector<Voice>, 3> lists_;
  unsigned publisherList_ = 0;
  std::atomic<unsigned> spareList_ = 1;  ///< With `kFresh` while the mixing side has not seen it.
  unsigned mixerList_ = 2;

  std::atomic<std::int64_t> nextFrame_ = 0;
  std::atomic<float> volume_ = 1;
  float appliedVolume_ = 1;
  float envelope_ = 0;
};

}  // namespace qv
