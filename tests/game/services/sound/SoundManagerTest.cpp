/*
 * Silent clips of known length are played while game time is advanced, and the results are read
 * from the music source and from the effect checks. Positions follow from arithmetic on the clip
 * and slice lengths, compared within a tenth of a second. The sound and music switches live in the
 * save, so tests flip them there.
 */
#include "game/services/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/services/sound/MatchSong.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

// A low rate keeps the buffers small: the ten-second song is 10,000 samples.
constexpr int kRate = 1000;
constexpr float kTolerance = 0.1f;

AudioClipPtr Silence(int seconds) {
  // The vector's floats start at zero, which is silence, on one channel.
  return AudioClip::FromSamples("silence", std::vector<float>(seconds * kRate), 1, kRate);
}

class SoundManagerTest : public GameFixture {
 protected:
  SoundManagerTest() {
    Node::Create("Sound", nullptr, [this](Node& node) {
      sound = node.Add<SoundManager>();
      // SoundIndex::Go is left out on purpose of the tests below: playing an effect without a clip
      // must do no harm.
      sound->soundFXItems = {{SoundIndex::Click, Silence(1)}, {SoundIndex::Claim, Silence(1)}};
    });
  }

  AudioSource& Music() { return *sound->GetBGMSource(); }
  void PreviewFromThreeToFive() { sound->PlayBGMInTime(song, 3, 5, true); }

  SoundManager* sound = nullptr;
  AudioClipPtr song = Silence(10);
};

TEST_F(SoundManagerTest, SwitchingEffectsOffStartsNoNewOnesAndLetsThePlayingOnesFinish) {
  sound->PlaySoundFX(SoundIndex::Claim, true);
  sound->PlaySoundFX(SoundIndex::Go);
  CurrentSave().SoundOn = false;
  sound->PlaySoundFX(SoundIndex::Click);
  EXPECT_FALSE(sound->CheckSoundFXAvailable(SoundIndex::Click));
  EXPECT_FALSE(sound->CheckSoundFXAvailable(SoundIndex::Go));
  // Claim was started with `true` and lasts one second, so hearing it after two means that it
  // repeats and that the switch did not stop it.
  Pass(2);
  EXPECT_TRUE(sound->CheckSoundFXAvailable(SoundIndex::Claim));
  sound->PauseSoundFX(SoundIndex::Claim);
  EXPECT_FALSE(sound->CheckSoundFXAvailable(SoundIndex::Claim));
}

TEST_F(SoundManagerTest, AButtonClicksUnlessItsHandlerPlaysASound) {
  Button* button = Node::Create("Button")->Add<Button>();
  button->Click();
  Frames();
  EXPECT_TRUE(sound->CheckSoundFXAvailable(SoundIndex::Click));

  // Clears the click of the first half, which would otherwise still be sounding in the last check.
  sound->StopAll();
  button->onClick.AddListener({sound, [this] { sound->PlaySoundFX(SoundIndex::Claim); }});
  button->Click();
  Frames();
  EXPECT_TRUE(sound->CheckSoundFXAvailable(SoundIndex::Claim));
  EXPECT_FALSE(sound->CheckSoundFXAvailable(SoundIndex::Click));
}

TEST_F(SoundManagerTest, MusicFadesInOrPlaysUnheardWhenSwitchedOff) {
  for (const bool isOn : {true, false}) {
    CurrentSave().MusicOn = isOn;
    sound->AddSoundBGM(song);
    sound->PlaySoundBGM(1, true);
    // Both rounds start at volume 0. After 0.3 seconds the music is at 1 when switched on, and
    // playing at 0 when switched off.
    EXPECT_EQ(Music().Volume(), 0);
    Pass(0.3);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Volume(), isOn ? 1 : 0);
    PreviewFromThreeToFive();
    EXPECT_EQ(Music().Volume(), isOn ? 1 : 0);
  }
}

TEST_F(SoundManagerTest, APreviewRepeatsItsSliceAndAPauseHoldsIt) {
  PreviewFromThreeToFive();
  Pass(2.5);
  // The slice from 3 to 5 lasts two seconds, so 2.5 seconds in it has started again and stands at
  // 3 + 0.5.
  EXPECT_NEAR(sound->GetTimeBGM(), 3.5, kTolerance);

  sound->PauseSoundBGM();
  // Longer than the 1.5 seconds left in the slice: if time ran on during the pause, the position
  // after resuming would be off.
  Pass(3);
  EXPECT_FALSE(Music().IsPlaying());

  sound->ResumeSoundBGM();
  Pass(1);
  EXPECT_NEAR(sound->GetTimeBGM(), 4.5, kTolerance);
  // Resuming what already plays must not restart the slice. From 4.5 one more second passes the
  // end at 5 and comes round to 3.5.
  sound->ResumeSoundBGM();
  Pass(1);
  EXPECT_NEAR(sound->GetTimeBGM(), 3.5, kTolerance);
}

TEST_F(SoundManagerTest, AStoppedPreviewStaysSilent) {
  for (const auto stop : {&SoundManager::StopSoundBGM, &SoundManager::StopAll, &SoundManager::RemoveBGM}) {
    PreviewFromThreeToFive();
    (sound->*stop)();
    // Three seconds outlast the slice, so a repeat left pending by any of the three stops would be
    // heard.
    Pass(3);
    EXPECT_FALSE(Music().IsPlaying());
  }
}

TEST_F(SoundManagerTest, APreviewIsIgnoredWhileAMatchsSongPlays) {
  struct Match : Object, MatchSong {
    bool IsMatchSongPlaying() const override { return isPlaying; }
    bool isPlaying = true;
  } match;
  Outlet<MatchSong>::Connect(&match);
  PreviewFromThreeToFive();
  EXPECT_FALSE(Music().IsPlaying());
  // The same call now works, which shows that the playing match was the reason for the refusal.
  match.isPlaying = false;
  PreviewFromThreeToFive();
  EXPECT_TRUE(Music().IsPlaying());
}

}  // namespace
}  // namespace qv
