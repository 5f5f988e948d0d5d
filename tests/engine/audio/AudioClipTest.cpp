/*
 * Makes its sounds in memory and compares what is decoded and mixed with the formula they came
 * from. The first test encodes a tone as Ogg Vorbis, plays it from the middle, records the mix,
 * and then checks that the decoded samples are let go. The second feeds in broken files, which
 * must give no clip.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SampleBuffer.h"
#include "engine/audio/Wav.h"

namespace qv {
namespace {

// A whole number of seconds, as the encoder is fed one second at a time and stops on reaching this
// exactly.
constexpr int kSongFrames = 9 * kMixRate;

/// A rising tone, so that no two stretches of it look alike.
float Sweep(int frame) {
  // The phase grows by 1000 + 200t radians a second, so the pitch climbs from about 159 Hz to
  // about 446 Hz at 9 s.
  const double seconds = static_cast<double>(frame) / kMixRate;
  return static_cast<float>(0.5 * std::sin(seconds * (1000 + 100 * seconds)));
}

std::string EncodeSweep() {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state encoder;
  vorbis_block block;
  ogg_stream_state stream;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 1, kMixRate, 0.5f);
  vorbis_comment_init(&comment);
  vorbis_analysis_init(&encoder, &info);
  vorbis_block_init(&encoder, &block);
  ogg_stream_init(&stream, 1);

  std::string bytes;
  const auto writePages = [&] {
    // Flushing also puts out pages that are not yet full, so no packet stays behind in the stream.
    for (ogg_page page; ogg_stream_flush(&stream, &page);) {
      bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  };
  ogg_packet headers[3];
  vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
  // The three headers go out on pages of their own, since Vorbis audio has to begin on a fresh
  // page.
  writePages();
  for (int first = 0; first <= kSongFrames; first += kMixRate) {
    float* samples = *vorbis_analysis_buffer(&encoder, kMixRate);
    for (int i = 0; i < kMixRate; ++i) samples[i] = Sweep(first + i);
    // The tenth round hands over 0 samples, which tells the encoder that the stream ends and lets
    // it release its last blocks.
    vorbis_analysis_wrote(&encoder, first < kSongFrames ? kMixRate : 0);
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1;) {
      vorbis_analysis(&block, &packet);
      ogg_stream_packetin(&stream, &packet);
    }
    writePages();
  }

  // Undone in reverse order; the info goes last because the encoder's state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&encoder);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}

TEST(AudioClipTest, ASongPlaysFromAnyPointAndIsDroppedAfterwards) {
  Audio::Reset();
  const AudioClipPtr song = AudioClip::FromMemory("song", EncodeSweep());
  ASSERT_TRUE(song);
  EXPECT_EQ(song->Length(), 9);

  AudioPlayer player;
  player.SetClip(song);
  player.SetTime(5);
  player.Play();
  // A weak pointer, so that the test does not itself keep alive the buffer whose release it
  // checks.
  const std::weak_ptr<SampleBuffer> buffer = song->Buffer();
  buffer.lock()->DecodeAhead(0);

  std::vector<float> mix;
  Audio::RecordInto(&mix);
  Audio::BeginFrame(1);
  Audio::RecordInto(nullptr);
  for (int frame = 500; frame < kMixRate; frame += 97) {
    // Playing began at 5 s, so frame 500 of the mix is frame 5 * kMixRate + 500 of the song. The +
    // 1 picks the second channel, which a song of one channel must reach too. The tolerance allows
    // for lossy encoding.
    ASSERT_NEAR(mix[frame * kMixChannels + 1], Sweep(5 * kMixRate + frame), 0.02) << frame;
  }
  EXPECT_NEAR(song->ReadSamples().at(12'345), Sweep(12'345), 0.02);

  // The mixer lets go of its old voices as new ones come.
  player.SetClip(nullptr);
  // Run with the clip taken away and before the ticks, so the song's voice is no longer wanted
  // when new ones come.
  Audio::BeginFrame(1);
  Audio::RecordInto(&mix);
  for (int frame = 0; frame < 2; ++frame) {
    player.PlayOneShot(AudioClip::FromSamples("tick", std::vector{0.5f}, 1, kMixRate));
    Audio::BeginFrame(0.01);
  }
  Audio::RecordInto(nullptr);
  EXPECT_TRUE(buffer.expired());
}

TEST(AudioClipTest, DamagedFilesAreRefused) {
  const std::string wav = EncodeWav(std::vector<float>(60, 0.5f), 2, kMixRate);
  // The cuts at 30 and 44 bytes leave half a header and a header without samples; the last two
  // entries have nine channels and a rate of 0.
  const std::string cases[] = {"",
                               "RIFF",
                               "OggS and nothing more",
                               wav.substr(0, 30),
                               wav.substr(0, 44),
                               EncodeWav(std::vector<float>(90), 9, kMixRate),
                               EncodeWav(std::vector<float>(60), 1, 0)};
  for (const std::string& bytes : cases) EXPECT_FALSE(AudioClip::FromMemory("bad", bytes)) << bytes.size();
  EXPECT_FALSE(AudioClip::FromFile("/no/such/file.ogg"));
  // After the 44 bytes of header, 10 bytes remain. A frame of two 16-bit channels takes 4, so two
  // whole frames are kept and the odd 2 bytes dropped.
  EXPECT_EQ(AudioClip::FromMemory("cut short", wav.substr(0, 54))->Frames(), 2);
}

}  // namespace
}  // namespace qv
