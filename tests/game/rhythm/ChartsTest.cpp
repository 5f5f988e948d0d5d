#include <gtest/gtest.h>

#include "drive/Player.h"
#include "drive/Session.h"
#include "engine/scene/Scenes.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/StatsSystem.h"

namespace qv::Tessaline {
namespace {

constexpr int kCompleted = StatsSystem::MaxStage + 1;

/// A match on the chart with that id, from its countdown to the end of its song.
class ChartsTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // The lowest rate that the game is meant for is also the hardest to time.
    session.options.fps = 30;
    session.Run(
        fmt::format("set midgame\n set save isHardMode {}\n enter solo {}", IsHard(), GetParam() % kHardChartOffset));
    song = Scenes::Find<SongManager>();
    ASSERT_TRUE(song->defaultSong->name.starts_with(std::to_string(GetParam()) + ". ")) << song->defaultSong->name;
  }

  static bool IsHard() { return GetParam() > kHardChartOffset; }
  int NoteCount() const { return static_cast<int>(song->defaultSong->notes.size()); }

  drive::Session session;
  Ref<SongManager> song;
};

TEST_P(ChartsTest, CanBePlayedPerfectly) {
  const drive::PlayOutcome outcome = drive::PlayNotes(session);
  ASSERT_TRUE(outcome.isFinished);
  EXPECT_LE(outcome.fingers, IsHard() ? 2 : 1);
  EXPECT_EQ(song->statsSystem->CountOf(TrackComboIndex::Perfect), NoteCount());
  EXPECT_EQ(song->statsSystem->currentStage, kCompleted);
}

TEST_P(ChartsTest, IsCompletedWithoutInput) {
  ASSERT_TRUE(drive::PlayNotes(session, {.secondsLate = 1e6}).isFinished);
  EXPECT_EQ(song->statsSystem->CountOf(TrackComboIndex::Miss), NoteCount());
  EXPECT_EQ(song->statsSystem->currentStage, kCompleted);
}

std::vector<int> EveryChart() {
  std::vector<int> ids;
  for (const SongPickData& song : ConfigSongData::Instance()->records) {
    if (song.isShow) ids.insert(ids.end(), {song.id, song.id + kHardChartOffset});
  }
  return ids;
}

std::vector<int> SomeCharts() {
  // Odd, so that normal and hard charts take turns.
  constexpr size_t kStride = 73;
  const std::vector<int> all = EveryChart();
  std::vector<int> ids;
  for (size_t i = 0; i < all.size(); i += kStride) ids.push_back(all[i]);
  return ids;
}

INSTANTIATE_TEST_SUITE_P(Sample, ChartsTest, testing::ValuesIn(SomeCharts()), testing::PrintToStringParamName());
// Run by scripts/play-charts.
INSTANTIATE_TEST_SUITE_P(DISABLED_Every, ChartsTest, testing::ValuesIn(EveryChart()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace qv::Tessaline
