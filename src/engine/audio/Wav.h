#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SampleFormat.h"

namespace qv {

struct WavSound {
  SampleFormat format;
  std::vector<std::int16_t> samples;
};

/// Reads 16-bit PCM; anything else gives nothing.
std::optional<WavSound> DecodeWav(std::string_view bytes);
/// Writes interleaved samples between -1 and 1 as 16-bit PCM.
std::string EncodeWav(std::span<const float> samples, int channels, int sampleRate);

}  // namespace qv
