/*
 * Times how long a frame is held up by adding a coin and saving, with a save that is as full as a
 * finished game's. The game is set up in a temporary folder, filled and saved once, and then a
 * hundred coins are added and saved one by one. The median is reported.
 */
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/Bench.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/data/GameManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigAchievementGame.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigSongData.h"
#include "platform/Platform.h"

namespace qv::bench {
namespace {

constexpr int kCoins = 100;
/// The flush of one save may still be running when the next coin is hit.
constexpr std::chrono::milliseconds kBetweenCoins(16);

/// Every card owned, every song played, every achievement begun.
void PlayToTheEnd(GameSave& save) {
  // The records come from the game's own config tables, so the save grows along with them.
  for (const CardCharacterData& card : ConfigCharacterData::Instance()->records) {
    save.SaveCardGame(card, ConfigCharacterData::GetRarity(card.rarity), 20);
  }
  for (const SongPickData& song : ConfigSongData::Instance()->records) {
    save.SaveSongUnlock({.idSong = song.id});
    save.SaveCompletedSong({.idSong = song.id, .scoreSong = 41250, .starNumber = 3, .indexMedal = 4});
    save.AddNewSongAchievementSaveData(song.id);
  }
  for (const AchievementGameItem& item : ConfigAchievementGame::Instance()->records)
    save.SaveAchievementGame(item.id, 1);
}

double MedianSaveMs(const std::string& dataDir) {
  // A line for each group saved would bury the figures.
  Log::SetEnabled(false);
  Platform platform({.dataDir = dataDir});
  Engine engine;
  GameManager::Instance()->Init();
  PlayToTheEnd(CurrentSave());
  // Saves the whole filling at once, outside the timings, so that the timed saves begin with only
  // a coin changed.
  GameSaveManager::Save();

  std::vector<double> times;
  for (int coin = 0; coin < kCoins; ++coin) {
    // The pause lies outside the measured work, so it spaces the saves without adding to the
    // figure.
    std::this_thread::sleep_for(kBetweenCoins);
    times.push_back(MeasureMs([] {
      CurrentSave().AddCoin(1, true);
      // A save that fails ends the benchmark instead of passing for a fast one.
      if (!GameSaveManager::Save()) throw std::runtime_error("the save failed");
    }));
  }
  std::ranges::sort(times);
  // With 100 sorted times this is index 50, the upper of the two middle values.
  return times[times.size() / 2];
}

const Benchmark kSave("save", [] {
  // The process id keeps runs at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("quavelo-bench-save-" + std::to_string(getpid()));
  Report("save.frame_ms", MedianSaveMs(folder.string()));
  GameSaveManager::Unload();
  std::filesystem::remove_all(folder);
});

}  // namespace
}  // namespace qv::bench
