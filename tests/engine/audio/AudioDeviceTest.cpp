/*
 * Opens an audio output under a forced SDL driver name, then checks that the engine's clock and
 * playback follow. SDL's dummy driver takes the place of working hardware, and a name that no
 * driver has gives the case of a machine without sound.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/Microphone.h"

namespace qv {
namespace {

class AudioDeviceTest : public testing::Test {
 protected:
  static void UseBackEnd(const char* name) {
    Audio::Reset();
    // Override priority lets this name win over an SDL_AUDIODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
  }

  // Polls for up to 5000 rounds of 2 ms, about ten seconds, running an audio frame in each so that
  // the awaited state can move on.
  static bool Eventually(const std::function<bool()>& holds) {
    for (int tries = 0; tries < 5000 && !holds(); ++tries) {
      SDL_Delay(2);
      Audio::BeginFrame(0);
    }
    return holds();
  }

  void TearDown() override { SDL_Quit(); }
};

TEST_F(AudioDeviceTest, ADevicePlaysWhatTheMicrophoneRecords) {
  UseBackEnd("dummy");
  const auto device = AudioDevice::Open();
  const Microphone microphone(1, 44'100);
  ASSERT_TRUE(Eventually([&] { return microphone.Position() > 0; }));
  AudioPlayer player;
  player.SetClip(microphone.Clip());
  player.Play();
  EXPECT_TRUE(Eventually([&] { return player.Time() > 0.02f; }));
}

TEST_F(AudioDeviceTest, WithNoDeviceTheClockRunsSilently) {
  UseBackEnd("none such");
  const auto device = AudioDevice::Open();
  Audio::BeginFrame(1.5);
  EXPECT_EQ(Audio::Now(), 1.5);
}

}  // namespace
}  // namespace qv
