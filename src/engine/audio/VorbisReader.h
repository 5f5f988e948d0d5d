#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>

#include "engine/audio/SampleFormat.h"

struct OggVorbis_File;

namespace qv {

/// Random access to the samples of an Ogg Vorbis stream.
class VorbisReader {
 public:
  /// Reads only the headers. Null when the stream is not Vorbis that we can play.
  static std::unique_ptr<VorbisReader> Open(std::unique_ptr<std::istream> stream);
  ~VorbisReader();

  const SampleFormat& Format() const { return format_; }
  /// Fills `out` with interleaved samples from `frame` on; what cannot be decoded is silence.
  void Read(std::int64_t frame, std::span<std::int16_t> out);

 private:
  VorbisReader() = default;

  std::unique_ptr<std::istream> stream_;
  std::unique_ptr<OggVorbis_File> file_;
  SampleFormat format_;
};

}  // namespace qv
