/*
 * Follows a song's sound from score to finished bundle: recording, finding attacks in the decoded
 * sound, mastering, and packing chart and clip into one archive that is opened again. Damage is
 * judged at two levels, since a broken archive does not open at all, while a sound archive may
 * still hold an unusable chart or clip.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "game/data/chart/SongBundle.h"
#include "studio/charts/Attacks.h"
#include "studio/charts/Lessons.h"
#include "studio/charts/Zip.h"
#include "studio/music/sound/Loudness.h"
#include "studio/music/sound/Mastering.h"
#include "studio/music/sound/Record.h"

namespace qv::studio {
namespace {

TEST(Recording, IsTheSameEveryTimeAndOnlyNotesInTimeLieOnItsAttacks) {
  Lesson lesson = WriteLesson(0);
  const std::string ogg = Record(lesson.score);
  EXPECT_TRUE(ogg == Record(lesson.score));

  const Sound sound = Decode(*AudioClip::FromMemory("lesson", ogg));
  EXPECT_EQ(sound.size(), FramesIn(lesson.score.seconds));
  const std::vector<double> attacks = FindAttacks(sound);
  EXPECT_EQ(ShareOnAttacks(lesson.chart.notes, attacks), 1);
  // Moves every note 40 ms late, which must be enough to miss every attack. This shows that the
  // perfect share above is not due to a loose tolerance.
  for (auto& note : lesson.chart.notes) note.time += 0.04f;
  EXPECT_EQ(ShareOnAttacks(lesson.chart.notes, attacks), 0);
}

TEST(Mastering, ReachesItsLoudnessAndHoldsDownASpike) {
  Sound sound(kSampleRate * 4);
  for (size_t i = 0; i < sound.size(); ++i) sound[i].left = std::sin(static_cast<float>(i % 48) * 2 * kPi / 48);
  // The standard's reference: a full-scale tone of 1 kHz on one side.
  EXPECT_NEAR(LoudnessOf(sound), -3, 0.3);
  // A single sample far above full scale. Mastering has to tame it without making the rest of the
  // tone too quiet, so both peak and loudness are checked.
  sound[kSampleRate].right = 15;
  Master(sound);
  EXPECT_LT(PeakOf(sound), 0.8);
  EXPECT_NEAR(LoudnessOf(sound), kSongLoudness, 1);
}

TEST(SongBundle, YieldsItsChartAndClipAndRefusesWhatIsDamaged) {
  const std::string chart = ToJson(Tessaline::SongItem{.songID = 9, .clipFile = "Tune.ogg", .bpm = 120});
  const std::string bytes = Zip({{"9. Tune.json", chart}, {"Tune.ogg", Record({.seconds = 1})}});
  const Tessaline::SongItemPtr loaded = SongBundle::Open(bytes).value().LoadChart("9. Tune");
  ASSERT_TRUE(loaded && loaded->clip);
  EXPECT_EQ(loaded->songID, 9);
  EXPECT_EQ(loaded->clip->Name(), "Tune");
  EXPECT_EQ(loaded->clip->Length(), 1);

  // An unknown name or unreadable JSON gives no chart, but an unreadable clip still gives the
  // chart, with its clip left null.
  EXPECT_FALSE(SongBundle::Open(bytes)->LoadChart("10. Other"));
  EXPECT_FALSE(SongBundle::Open(Zip({{"a.json", "{"}}))->LoadChart("a"));
  EXPECT_FALSE(SongBundle::Open(Zip({{"a.json", chart}, {"Tune.ogg", "noise"}}))->LoadChart("a")->clip);

  std::string flipped = bytes;
  // Changes one bit inside the chart's stored text, which no longer fits the entry's CRC-32. This
  // relies on the archive holding the text uncompressed; otherwise the search would not find it.
  flipped[bytes.find("songID")] ^= 1;
  const std::string huge = Zip({{"a", std::string(SongBundle::kMaxBytes + 1, ' ')}});
  for (const std::string& damaged : {{}, std::string("<html>"), bytes.substr(0, bytes.size() / 2), flipped, huge}) {
    EXPECT_FALSE(SongBundle::Open(damaged)) << damaged.size();
  }
}

}  // namespace
}  // namespace qv::studio
