/*
 * Encodes a sound as Ogg Vorbis in memory. The encoder writes the headers when it is built, takes
 * the samples in chunks, and passes finished blocks on as packets, then pages, then bytes.
 * `Finish` must come last, and once, as it ends the stream and gives the bytes away.
 */
#include "studio/music/sound/Ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace qv::studio {
namespace {

class Encoder {
 public:
  explicit Encoder(float quality) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, quality) != 0) throw std::runtime_error("bad Vorbis quality");
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    // A fixed serial number, where a random one would make the bytes differ from run to run.
    ogg_stream_init(&stream_, 1);
    WriteHeaders();
  }
  // A copy would share the libraries' buffers, and both destructors would free them.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  // Clears in the reverse order of setup, because the later structures depend on the earlier ones.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  void Write(std::span<const Frame> frames) {
    // The library owns this buffer. It takes in the samples only once it is told how many were
    // written.
    float** channels = vorbis_analysis_buffer(&state_, static_cast<int>(frames.size()));
    std::ranges::transform(frames, channels[0], &Frame::left);
    std::ranges::transform(frames, channels[1], &Frame::right);
    vorbis_analysis_wrote(&state_, static_cast<int>(frames.size()));
    Drain();
  }

  std::string Finish() {
    // A count of zero marks the end of the stream, so `Write` must not be given an empty span
    // before this.
    vorbis_analysis_wrote(&state_, 0);
    Drain();
    TakePages(ogg_stream_flush);
    return std::move(bytes_);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&comment);
    // Flushing closes the page, because Vorbis audio has to start on a fresh one after the
    // headers.
    TakePages(ogg_stream_flush);
  }

  void Drain() {
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&state_, &packet) == 1) ogg_stream_packetin(&stream_, &packet);
      // Takes only pages that are full enough; the remainder waits for later packets or for the
      // flush in `Finish`.
      TakePages(ogg_stream_pageout);
    }
  }

  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    ogg_page page;
    while (next(&stream_, &page) != 0) {
      // The page points into the stream's own memory, so it is copied before the next call can
      // reuse it.
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace

std::string EncodeOgg(const Sound& sound, float quality) {
  constexpr size_t kChunkFrames = 4096;
  Encoder encoder(quality);
  // The last chunk may be short but is never empty: 10000 frames go in as 4096, 4096 and 1808.
  for (size_t start = 0; start < sound.size(); start += kChunkFrames) {
    encoder.Write(std::span(sound).subspan(start, std::min(kChunkFrames, sound.size() - start)));
  }
  return encoder.Finish();
}

}  // namespace qv::studio
