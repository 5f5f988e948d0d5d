/*
 * Decodes Ogg Vorbis from a C++ stream, which the callbacks below present to vorbisfile as if it
 * were a C file. The decoder keeps a raw pointer to the stream, so the reader owns both, and the
 * destructor clears the decoder while the stream still exists. There is one decoding position, so
 * calls to `Read` must not overlap.
 */
#include "engine/audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <istream>

namespace qv {
namespace {

std::istream& StreamOf(void* source) {
  auto& stream = *static_cast<std::istream*>(source);
  // Reading up to the end leaves the stream in a failed state, in which later seeks and tells
  // would fail too.
  stream.clear();
  return stream;
}

std::size_t ReadStream(void* into, std::size_t size, std::size_t count, void* source) {
  const auto wanted = static_cast<std::streamsize>(size * count);
  return static_cast<std::size_t>(StreamOf(source).read(static_cast<char*>(into), wanted).gcount()) / size;
}

int SeekStream(void* source, ogg_int64_t offset, int whence) {
  const auto from = whence == SEEK_SET ? std::ios::beg : whence == SEEK_CUR ? std::ios::cur : std::ios::end;
  return StreamOf(source).seekg(offset, from) ? 0 : -1;
}

long TellStream(void* source) { return StreamOf(source).tellg(); }

}  // namespace

std::unique_ptr<VorbisReader> VorbisReader::Open(std::unique_ptr<std::istream> stream) {
  auto file = std::make_unique<OggVorbis_File>();
  if (ov_open_callbacks(stream.get(), file.get(), nullptr, 0, {ReadStream, SeekStream, nullptr, TellStream}) != 0) {
    return nullptr;
  }
  std::unique_ptr<VorbisReader> reader(new VorbisReader);
  const vorbis_info& info = *ov_info(file.get(), 0);
  reader->format_ = {info.channels, static_cast<int>(info.rate), ov_pcm_total(file.get(), 0)};
  reader->stream_ = std::move(stream);
  reader->file_ = std::move(file);
  // The reader already owns the file here, so turning a format down also clears the decoder. A
  // stream that cannot seek has a negative total and is turned down as well.
  return reader->format_.IsPlayable() ? std::move(reader) : nullptr;
}

VorbisReader::~VorbisReader() { ov_clear(file_.get()); }

void VorbisReader::Read(std::int64_t frame, std::span<std::int16_t> out) {
  constexpr int kLittleEndian = 0;
  constexpr int kSigned = 1;
  // Reading on from where the last call ended needs no seek.
  const bool isInPlace = ov_pcm_tell(file_.get()) == frame || ov_pcm_seek(file_.get(), frame) == 0;
  while (isInPlace && !out.empty()) {
    // Gives at most one packet's worth at a time, hence the loop.
    const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(out.data()), static_cast<int>(out.size_bytes()),
                               kLittleEndian, sizeof(std::int16_t), kSigned, nullptr);
    if (bytes <= 0) break;
    out = out.subspan(static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  }
  std::ranges::fill(out, 0);
}

}  // namespace qv
