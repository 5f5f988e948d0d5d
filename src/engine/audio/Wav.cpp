/*
 * Converts between WAV bytes and 16-bit samples. Decoding walks tagged chunks, first the outer
 * RIFF body and then the `fmt ` and `data` bodies inside it, and gives up at the first mismatch.
 * Encoding nests the same chunks from the inside out, and both directions copy FormatChunk as raw
 * bytes.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace qv {
namespace {

// Sizes, header fields and samples are copied without swapping bytes, which matches the file's
// order only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint16_t kPcmEncoding = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::size_t kTagSize = 4;
constexpr std::size_t kChunkHeaderSize = 8;

// Mirrors the file's layout: the fields fill 16 bytes without padding, so their order and widths
// must stay.
struct FormatChunk {
  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint32_t sampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bitsPerSample;
};

/// The body of the first chunk with this tag, cut to what the file really holds.
std::string_view FindChunk(std::string_view chunks, std::string_view tag) {
  while (chunks.size() >= kChunkHeaderSize) {
    std::uint32_t size = 0;
    std::memcpy(&size, chunks.data() + kTagSize, sizeof size);
    if (chunks.starts_with(tag)) return chunks.substr(kChunkHeaderSize, size);
    // Odd bodies are followed by a pad byte: size 5 skips 8 + 5 + 1 = 14 bytes. The cap keeps a
    // size that overshoots from moving past the end.
    chunks.remove_prefix(std::min(chunks.size(), kChunkHeaderSize + size + size % 2));
  }
  return {};
}

template <class T>
std::string_view BytesOf(std::span<const T> values) {
  return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

// No pad byte is written, since each body built below has an even length.
std::string Chunk(std::string_view tag, std::string_view body) {
  const auto size = static_cast<std::uint32_t>(body.size());
  return std::string(tag).append(BytesOf(std::span(&size, 1))).append(body);
}

}  // namespace

std::optional<WavSound> DecodeWav(std::string_view bytes) {
  std::string_view chunks = FindChunk(bytes, "RIFF");
  if (!chunks.starts_with("WAVE")) return std::nullopt;
  chunks.remove_prefix(kTagSize);

  FormatChunk header{};
  const std::string_view headerBytes = FindChunk(chunks, "fmt ");
  if (headerBytes.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, headerBytes.data(), sizeof header);
  if (header.encoding != kPcmEncoding || header.bitsPerSample != kBitsPerSample || header.channels == 0) {
    return std::nullopt;
  }

  const std::string_view data = FindChunk(chunks, "data");
  // Only whole frames count: 10 bytes of stereo give 10 / 2 / 2 = 2 frames, and the last 2 bytes
  // are dropped.
  const std::size_t frames = data.size() / sizeof(std::int16_t) / header.channels;
  const SampleFormat format{header.channels, static_cast<int>(header.sampleRate), static_cast<std::int64_t>(frames)};
  if (!format.IsPlayable()) return std::nullopt;

  WavSound sound{format, std::vector<std::int16_t>(frames * header.channels)};
  std::memcpy(sound.samples.data(), data.data(), sound.samples.size() * sizeof(std::int16_t));
  return sound;
}

std::string EncodeWav(std::span<const float> samples, int channels, int sampleRate) {
  std::vector<std::int16_t> pcm(samples.size());
  std::ranges::transform(samples, pcm.begin(), [](float sample) {
    // Clamping comes before the cast, and the top is one step lower because signed 16-bit values
    // reach further down than up.
    return static_cast<std::int16_t>(std::clamp(std::round(sample * kFullScale), -kFullScale, kFullScale - 1));
  });
  const auto bytesPerFrame = static_cast<std::uint16_t>(channels * kBitsPerSample / 8);
  const FormatChunk header{.encoding = kPcmEncoding,
                           .channels = static_cast<std::uint16_t>(channels),
                           .sampleRate = static_cast<std::uint32_t>(sampleRate),
                           .bytesPerSecond = static_cast<std::uint32_t>(sampleRate) * bytesPerFrame,
                           .bytesPerFrame = bytesPerFrame,
                           .bitsPerSample = kBitsPerSample};
  return Chunk("RIFF",
               "WAVE" + Chunk("fmt ", BytesOf(std::span(&header, 1))) + Chunk("data", BytesOf<std::int16_t>(pcm)));
}

}  // namespace qv
