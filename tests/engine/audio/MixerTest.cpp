#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"

namespace qv {
namespace {

constexpr std::int64_t kChunk = 96;

Voice Constant(float level, double seconds, double startFrame) {
  const std::vector<float> samples(static_cast<std::size_t>(seconds * kMixRate), level);
  Voice voice;
  voice.buffer = AudioClip::FromSamples("constant", samples, 1, kMixRate)->Buffer();
  voice.startFrame = startFrame;
  return voice;
}

/// What a device holds: the mix by frame, written over where the mixer gives frames again.
struct Queue {
  std::vector<float> samples;

  void MixInto(Mixer& mixer, std::int64_t frames) {
    std::vector<float> out(static_cast<std::size_t>(frames * kMixChannels));
    const auto first = static_cast<std::size_t>(mixer.Mix(out, Mixer::Decoding::Wait) * kMixChannels);
    samples.resize(std::max(samples.size(), first + out.size()));
    std::ranges::copy(out, samples.begin() + static_cast<std::ptrdiff_t>(first));
  }
};

// Loud enough together that the limiter bends them, and the earlier shot leaves it easing off, so that its state must
// be taken up where the mix is made again.
TEST(MixerTest, AVoiceStartedInWhatWasMixedIsMixedInAgainAsIfItHadBeenThereFromTheStart) {
  const Voice music = Constant(0.7f, 1, 0);
  const Voice earlier = Constant(0.6f, 0.01, 30 * kChunk);
  constexpr double kShotStart = 40 * kChunk + 30;
  const Voice shot = Constant(0.6f, 0.05, kShotStart);

  Mixer late;
  Queue written;
  late.Publish({music, earlier});
  EXPECT_EQ(late.Rewind(1000), 0) << "nothing asked for again";
  for (int chunk = 0; chunk < 50; ++chunk) written.MixInto(late, kChunk);
  late.Publish({music, earlier, shot});
  late.MixAgainFrom(kShotStart);
  const std::int64_t again = late.Rewind(20 * kChunk);
  EXPECT_GE(late.NextFrame() - again, late.NextFrame() - 20 * kChunk);
  EXPECT_LE(late.NextFrame() - again, kShotStart);
  EXPECT_GT(late.NextFrame() - again, kShotStart - kChunk) << "from the mark before the start, not further";
  EXPECT_EQ(late.Rewind(20 * kChunk), again) << "asked once";
  // A device may take what is given back in pieces.
  written.MixInto(late, again / 2);
  written.MixInto(late, again - again / 2 + 10 * kChunk);
  for (int chunk = 0; chunk < 20; ++chunk) written.MixInto(late, kChunk);

  Mixer known;
  Queue expected;
  known.Publish({music, earlier, shot});
  expected.MixInto(known, late.NextFrame());
  ASSERT_EQ(written.samples.size(), expected.samples.size());
  EXPECT_EQ(written.samples, expected.samples);
}

TEST(MixerTest, NothingIsMixedAgainBeforeTheFramesTheDeviceCanStillChange) {
  const Voice music = Constant(0.3f, 1, 0);
  Mixer mixer;
  Queue written;
  mixer.Publish({music});
  for (int chunk = 0; chunk < 50; ++chunk) written.MixInto(mixer, kChunk);
  const double start = static_cast<double>(mixer.NextFrame() - 15 * kChunk);
  mixer.Publish({music, Constant(0.3f, 0.5, start)});
  mixer.MixAgainFrom(start);
  const std::int64_t again = mixer.Rewind(5 * kChunk + 7);
  EXPECT_GT(again, 4 * kChunk);
  EXPECT_LE(again, 5 * kChunk + 7);
  written.MixInto(mixer, again + kChunk);

  // Before the frames given back it is the old mix; from them on the voice, from where it had got to.
  const auto firstAgain = static_cast<std::size_t>((mixer.NextFrame() - kChunk - again) * kMixChannels);
  EXPECT_NEAR(written.samples[firstAgain - 2], 0.3f, 1e-3);
  EXPECT_NEAR(written.samples[firstAgain], 0.6f, 1e-3);
}

}  // namespace
}  // namespace qv
