/*
 * Fills a clip's samples in blocks, on a worker thread or on the caller's own. Both ways end in
 * `DecodeBlock`, whose mutex lets one thread at a time use the reader. A block's flag is raised
 * only after its samples are written, so playback hears silence there until then.
 */
#include "engine/audio/SampleBuffer.h"

#include <algorithm>

#include "engine/audio/VorbisReader.h"

namespace qv {

SampleBuffer::SampleBuffer(const SampleFormat& format, std::unique_ptr<VorbisReader> reader)
    : format_(format),
      samples_(
          std::make_unique_for_overwrite<std::int16_t[]>(static_cast<std::size_t>(format.frames * format.channels))),
      isDecoded_(BlockOf(format.frames - 1) + 1),
      reader_(std::move(reader)) {}

SampleBuffer::SampleBuffer(const SampleFormat& format, std::span<const std::int16_t> samples)
    : SampleBuffer(format, nullptr) {
  std::ranges::copy(samples, samples_.get());
  for (std::atomic<bool>& flag : isDecoded_) flag = true;
}

SampleBuffer::~SampleBuffer() = default;

void SampleBuffer::DecodeAhead(std::int64_t frame) {
  // Stored even when the worker already runs: it reads this again before each block, so a new
  // position redirects it.
  wantedBlock_ = BlockOf(frame);
  if (!reader_ || worker_.joinable()) return;
  worker_ = std::jthread([this](const std::stop_token& stop) {
    while (!stop.stop_requested() && DecodeNextWanted()) continue;
  });
}

void SampleBuffer::DecodeNow(std::int64_t frame) {
  if (reader_ && !isDecoded_[BlockOf(frame)]) DecodeBlock(BlockOf(frame));
}

bool SampleBuffer::DecodeNextWanted() {
  const std::size_t first = wantedBlock_;
  for (std::size_t offset = 0; offset < isDecoded_.size(); ++offset) {
    // Wraps round, so with 3 blocks and block 2 wanted the order is 2, 0, 1.
    const std::size_t block = (first + offset) % isDecoded_.size();
    if (isDecoded_[block]) continue;
    DecodeBlock(block);
    return true;
  }
  return false;
}

void SampleBuffer::DecodeBlock(std::size_t block) {
  const std::scoped_lock lock(readerMutex_);
  if (isDecoded_[block]) return;
  const std::int64_t first = static_cast<std::int64_t>(block) * kBlockFrames;
  // The last block may be short: of 20,000 frames, block 2 starts at 16,384 and holds 3,616.
  const std::int64_t frames = std::min(kBlockFrames, format_.frames - first);
  reader_->Read(first,
                {samples_.get() + first * format_.channels, static_cast<std::size_t>(frames * format_.channels)});
  isDecoded_[block].store(true, std::memory_order_release);
}

}  // namespace qv
