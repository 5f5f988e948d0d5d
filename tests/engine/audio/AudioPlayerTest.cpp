/*
 * Plays a ramp whose sample value tells the position in the clip, so that the time a player
 * reports can be compared with what was really mixed. The first tests have no device and let time
 * pass by handing seconds to Audio::BeginFrame. The later ones attach an imitated device whose
 * clock is a local variable, render by hand and call BeginFrame(0), so that time comes from the
 * device alone. Audio is static state shared by the tests, which the fixture resets before each
 * one.
 */
#include "engine/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/Audio.h"

namespace qv {
namespace {

constexpr int kClipRate = 44'100;
constexpr float kClipSeconds = 4;
/// The test clip rises steadily, so that a sample tells which moment of it was played.
constexpr float kRisePerSecond = 0.2f;

AudioClipPtr RisingClip() {
  std::vector<float> samples(static_cast<std::size_t>(kClipSeconds * kClipRate));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i) / kClipRate * kRisePerSecond;
  return AudioClip::FromSamples("rising", samples, 1, kClipRate);
}

// Returns just what one frame of this length mixes. The recorder is detached before the return,
// since it was given the address of a local.
std::vector<float> Record(double seconds) {
  std::vector<float> mix;
  Audio::RecordInto(&mix);
  Audio::BeginFrame(seconds);
  Audio::RecordInto(nullptr);
  return mix;
}

class AudioPlayerTest : public testing::Test {
 protected:
  AudioPlayerTest() {
    Audio::Reset();
    player.SetClip(RisingClip());
  }

  /// Lets time pass, then checks both the playback time and what is heard at that moment.
  void ExpectAfter(double seconds, float time) {
    // The last sample divided by the slope is a clip time: 0.45 / 0.2 gives 2.25 s.
    const float heard = Record(seconds).back() / kRisePerSecond;
    EXPECT_NEAR(player.Time(), time, 1e-4);
    EXPECT_NEAR(heard, time, 1e-3);
  }

  AudioPlayer player;
};

TEST_F(AudioPlayerTest, AScheduledStartIsExactAndSurvivesASeek) {
  Audio::BeginFrame(0.5);
  // The start is due at 0.5 + 1 = 1.5 s on the clock. Seeking changes where in the clip it begins,
  // not when: the next second is silent, the player already counts as playing, and its time rests
  // at exactly 2.
  player.PlayScheduled(Audio::Now() + 1);
  player.SetTime(2);
  EXPECT_EQ(std::ranges::max(Record(1)), 0);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.Time(), 2);
  ExpectAfter(0.25, 2.25f);
}

TEST_F(AudioPlayerTest, SeeksWhilePlayingAndWhilePaused) {
  player.Play();
  Audio::BeginFrame(1);
  player.SetTime(3);
  ExpectAfter(0.5, 3.5f);

  player.Pause();
  EXPECT_EQ(Record(0.1).back(), 0);
  // 3.5 - 2 leaves 1.5. The five seconds that pass during the pause must not count, so half a
  // second after Play the time is 2.
  player.SetTime(player.Time() - 2);
  Audio::BeginFrame(5);
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  ExpectAfter(0.5, 2);

  // A seek before the beginning lands on 0.
  player.SetTime(-1);
  EXPECT_EQ(player.Time(), 0);
}

TEST_F(AudioPlayerTest, StaysAtTheEndUntilPlayedAgainOrStopped) {
  player.Play();
  // Ten seconds run far past the four of the clip: the time holds at the end and does not fall
  // back to 0. The next Play starts over, so one second later it reads 1.
  Audio::BeginFrame(10);
  EXPECT_EQ(player.Time(), player.Clip()->Length());
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  ExpectAfter(1, 1);
  player.Stop();
  EXPECT_EQ(player.Time(), 0);
}

TEST_F(AudioPlayerTest, PitchAndLoopChangeInMidPlay) {
  player.Play();
  Audio::BeginFrame(1);
  // A new pitch counts from here on, not for what was already played: 1 s at pitch 1 and 1 s at
  // pitch 2 make 3. Another second reaches 5, which the loop wraps to 5 - 4 = 1. With the loop
  // off, two more seconds would reach 5 again, and the time stops at 4.
  player.SetPitch(2);
  ExpectAfter(1, 3);
  player.SetLoop(true);
  ExpectAfter(1, 1);
  player.SetLoop(false);
  Audio::BeginFrame(2);
  EXPECT_EQ(player.Time(), kClipSeconds);
}

TEST_F(AudioPlayerTest, VolumesMultiplyAndAPileOfSoundsNeverClips) {
  const AudioClipPtr tone = AudioClip::FromSamples("tone", std::vector<float>(kClipRate, 0.8f), 1, kClipRate);
  // Sample, player volume and master volume multiply: 0.8 * 0.5 * 0.5 = 0.2.
  player.SetVolume(0.5f);
  Audio::SetVolume(0.5f);
  player.PlayOneShot(tone);
  EXPECT_NEAR(Record(0.1).back(), 0.2f, 1e-3);

  // The first tone lasts a second and still sounds, so 21 tones of 0.2 add up to 4.2, yet the peak
  // has to stay below 1 without falling under 0.9.
  for (int i = 0; i < 20; ++i) player.PlayOneShot(tone);
  const float peak = std::ranges::max(Record(0.1));
  EXPECT_TRUE(peak > 0.9f && peak < 1) << peak;
  // Stop silences one-shots too, not just the player's own clip.
  player.Stop();
  EXPECT_EQ(Record(0.1).back(), 0);
}

TEST_F(AudioPlayerTest, TheClockWaitsForADeviceThatStandsStill) {
  constexpr double kBuffer = 0.01;
  double now = 0;
  Audio::AttachDevice(2 * kBuffer, [&now] { return now; });
  const auto run = [&](int buffers, bool isDeviceRunning) {
    std::vector<float> out(static_cast<std::size_t>(kBuffer * kMixRate) * kMixChannels);
    for (int i = 0; i < buffers; ++i) {
      if (isDeviceRunning) Audio::Render(out);
      // The device's clock moves on whether or not it took a buffer, which is how a stall is
      // imitated.
      now += kBuffer;
      const float before = player.Time();
      Audio::BeginFrame(0);
      ASSERT_GE(player.Time(), before);
    }
  };
  player.Play();
  run(100, true);
  // 100 buffers of 10 ms are mixed, less the 20 ms given to AttachDevice: 1 - 0.02 = 0.98. During
  // the stall the time may creep up to the 1 s that was mixed but not past it. Ten more buffers
  // give 1.1 - 0.02 = 1.08.
  EXPECT_NEAR(player.Time(), 0.98, 1e-3);
  run(100, false);
  EXPECT_LE(player.Time(), 1);
  run(10, true);
  EXPECT_NEAR(player.Time(), 1.08, 1e-3);

  // Without the device the clock resumes from the 1.1 s mixed, not from the 1.08 heard, so a
  // second later it reads 2.1.
  Audio::DetachDevice();
  Audio::BeginFrame(1);
  EXPECT_NEAR(player.Time(), 2.1, 1e-3);
}

TEST_F(AudioPlayerTest, TheClockGoesByWhatADeviceSaysItPlayedAndRunsOnWhenTheDeviceGoes) {
  constexpr double kBuffer = 0.01;
  constexpr double kQueued = 0.03;
  double now = 0;
  Audio::AttachTimedDevice([&now] { return now; });
  player.Play();
  std::vector<float> out(static_cast<std::size_t>(kBuffer * kMixRate) * kMixChannels);
  for (int i = 0; i < 100; ++i) {
    Audio::Render(out);
    // Reports run 30 ms behind the device's clock and say "not playing" until the first sound is
    // out. The last one, at 0.99, says 0.96 was heard; the frame at 1.0 must carry that forward to
    // 0.97.
    Audio::Heard(now, std::max(0.0, now - kQueued) * kMixRate, now > kQueued);
    now += kBuffer;
    Audio::BeginFrame(0);
  }
  EXPECT_NEAR(player.Time(), 1 - kQueued, 1e-3);

  // The silent clock goes on from what was mixed.
  Audio::DetachDevice();
  Audio::BeginFrame(1);
  EXPECT_NEAR(player.Time(), 2, 1e-3);
  ExpectAfter(0.5, 2.5f);
}

// A device that holds 30 ms of the mix on its way to the speaker, as a sound server may under load.
TEST_F(AudioPlayerTest, AOneShotSoundsJustAfterTheMomentHeardWhereTheDeviceCanWriteOverItsQueue) {
  constexpr std::int64_t kRequest = 96;
  constexpr std::int64_t kQueued = 15 * kRequest;
  const AudioClipPtr tick = AudioClip::FromSamples("tick", std::vector<float>(kClipRate / 100, 0.5f), 1, kClipRate);
  for (const bool canWriteOver : {false, true}) {
    Audio::Reset();
    double now = 0;
    Audio::AttachTimedDevice([&now] { return now; }, canWriteOver);
    std::vector<float> speaker;  // By frame, as the device holds it.
    const auto request = [&](std::int64_t frames) {
      // Never over the last of the queue: the request's worth nearest the speaker stays as it is.
      frames += Audio::Rewind(kQueued - kRequest);
      std::vector<float> out(static_cast<std::size_t>(frames * kMixChannels));
      // Render returns the frame at which its output begins. After a rewind that frame lies inside
      // what speaker already holds, so the copy replaces samples there and extends the vector only
      // by what is new.
      const auto first = static_cast<std::size_t>(Audio::Render(out) * kMixChannels);
      speaker.resize(std::max(speaker.size(), first + out.size()));
      std::ranges::copy(out, speaker.begin() + static_cast<std::ptrdiff_t>(first));
    };
    request(kQueued);
    for (int i = 0; i < 50; ++i) {
      now += static_cast<double>(kRequest) / kMixRate;
      request(kRequest);
      Audio::Heard(now, static_cast<double>(std::ssize(speaker) / kMixChannels - kQueued), true);
      Audio::BeginFrame(0);
    }
    const double heard = Audio::HeardFrame();
    player.PlayOneShot(tick);
    // 30 requests of 96 frames make 2880, enough to get past the 1440 queued and the whole tick
    // behind them.
    for (int i = 0; i < 30; ++i) request(kRequest);

    const auto sounding = std::ranges::find_if(speaker, [](float sample) { return sample > 0.4f; });
    ASSERT_NE(sounding, speaker.end());
    const double start = static_cast<double>((sounding - speaker.begin()) / kMixChannels);
    // A device that cannot rewrite its queue plays the tick only after the 1440 frames already
    // waiting; one that can brings it in 5 ms after the moment heard.
    if (canWriteOver) {
      EXPECT_NEAR(start - heard, 0.005 * kMixRate, 2) << "laid over the queue, just after the moment heard";
    } else {
      EXPECT_NEAR(start - heard, static_cast<double>(kQueued), 2) << "behind all that is queued";
    }
    // Counts loud samples over the 10 ms of the tick in each channel. A tick cut short or laid
    // down twice at the rewind would miss the allowance of ten frames.
    EXPECT_NEAR(std::count_if(speaker.begin(), speaker.end(), [](float sample) { return sample > 0.4f; }),
                kMixRate / 100 * kMixChannels, 10 * kMixChannels)
        << "whole, once";
  }
}

}  // namespace
}  // namespace qv
