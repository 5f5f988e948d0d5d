#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/Voice.h"

namespace qv {

/// Sums voices into stereo. One thread publishes, one mixes, and neither ever waits for the other.
///
/// What it has mixed can be mixed again: a device that can write over the sound it has queued and not yet played lets a
/// sound started now be heard at once, where it would otherwise wait behind all of that queue.
class Mixer {
 public:
  enum class Decoding { Skip, Wait };

  /// Replaces all voices. Whatever the old ones held is freed here, never on the mixing thread.
  void Publish(const std::vector<Voice>& voices);
  void SetVolume(float volume) { volume_ = volume; }
  float Volume() const { return volume_; }
  /// The first frame that a voice published now can still sound in.
  std::int64_t NextFrame() const { return nextFrame_; }

  /// Fills `out` with interleaved frames: first those that `Rewind` gave back, then the next ones. Returns the frame
  /// that `out` starts at. With `Decoding::Skip` it neither locks nor allocates, and samples that are not decoded yet
  /// are silent.
  std::int64_t Mix(std::span<float> out, Decoding decoding);
  /// Lets frames pass unheard.
  void Skip(std::int64_t frames) { nextFrame_ += frames; }

  /// On the publishing side, after publishing a voice that starts before `NextFrame()`: asks for the mix to be made
  /// again from `frame` on.
  void MixAgainFrom(double frame);
  /// On the mixing side: gives back, for `Mix` to make again, what was mixed from where `MixAgainFrom` asked, though
  /// never more than the last `frames` before `NextFrame()`. Returns how many frames the next `Mix` makes again first.
  std::int64_t Rewind(std::int64_t frames);

 private:
  static constexpr unsigned kFresh = 4;
  /// The limiter's state is kept at least this often, as the places from which the mix can be made again.
  static constexpr std::int64_t kMarkEvery = 96;

  struct Mark {
    std::int64_t frame = 0;
    float appliedVolume = 1;
    float envelope = 0;
  };

  void ApplyVolumeAndLimit(std::span<float> out, std::int64_t firstFrame);

  /// A triple buffer: each side owns one list, and swaps it with the spare one.
  std::array<std::vector<Voice>, 3> lists_;
  unsigned publisherList_ = 0;
  std::atomic<unsigned> spareList_ = 1;  ///< With `kFresh` while the mixing side has not seen it.
  unsigned mixerList_ = 2;

  std::atomic<std::int64_t> nextFrame_ = 0;
  std::atomic<float> volume_ = 1;
  float appliedVolume_ = 1;
  float envelope_ = 0;

  std::atomic<double> mixAgainFrom_ = Voice::kNever;
  // On the mixing side.
  std::int64_t framesGivenBack_ = 0;
  std::array<Mark, 256> marks_;  ///< A ring, by frame, of which `markCount_` have been kept in all.
  std::size_t markCount_ = 0;
};

}  // namespace qv
